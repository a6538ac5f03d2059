/*
 * Reads a node file or standard input into memory and parses it line by line into a UserSpline.
 * Rows go into the spline's x and y, and comment lines with a known key set its kind, parameters
 * and closedness as they are met. End conditions wait in a list, because the meaning of their keys
 * depends on the kind, which a later line may still set. After the last line these are checked
 * against the kind and applied, and only then is the spline moved to the caller. The first error
 * ends the parse and leaves the caller's spline as it was.
 */
#include "userspline/node_file_reader.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <utility>
#include <vector>

#include <sys/stat.h>

#include "userspline/number_message.h"
#include "userspline/number_text.h"
#include "userspline/table_row.h"
#include "userspline/utf8_text.h"

namespace velmora {

namespace {

using Error = std::optional<NodeFileError>;

// The first buffer where the size is not known beforehand; it doubles from there up to the limit.
constexpr std::size_t kReadChunk = std::size_t{1} << 16;
constexpr std::size_t kBytesPerMiB = std::size_t{1} << 20;

// Changes ASCII letters only, so the bytes of longer UTF-8 characters pass through and the locale
// plays no part.
std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return out;
}

// A word of a directive's value and where it starts in the line.
struct Word {
    // A view into the line, valid only as long as the text being parsed.
    std::string_view text;
    std::size_t offset;
};

// Commas separate words just as blanks do. Offsets count bytes from the start of the line, not
// from `from`: "start: raw 1,2" read from 6 gives raw at 7, 1 at 11 and 2 at 13.
std::vector<Word> Words(std::string_view line, std::size_t from) {
    std::vector<Word> words;
    std::size_t i = from;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == ',')) {
            ++i;
        }
        const std::size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != ',') {
            ++i;
        }
        // Separators at the end of the line leave i == start, which must not become an empty word.
        if (i > start) {
            words.push_back(Word{line.substr(start, i - start), start});
        }
    }
    return words;
}

// The keys a comment line can set; any other comment is only a comment.
enum class Key {
    Kind,
    Parameters,
    Closed,
    Start,
    End,
    Ends,
    XStart,
    XEnd,
    XEnds,
    YStart,
    YEnd,
    YEnds
};

struct KeyName {
    const char* name;
    Key key;
};

// Names must be in lower case with single blanks, the form in which Comment builds the key it
// compares with them.
constexpr KeyName kKeys[] = {
    {"kind", Key::Kind},      {"parameters", Key::Parameters},
    {"closed", Key::Closed},  {"start", Key::Start},
    {"end", Key::End},        {"ends", Key::Ends},
    {"x start", Key::XStart}, {"x end", Key::XEnd},
    {"x ends", Key::XEnds},   {"y start", Key::YStart},
    {"y end", Key::YEnd},     {"y ends", Key::YEnds},
};

struct ParameterName {
    const char* name;
    Parameter parameter;
};

constexpr ParameterName kParameterNames[] = {
    {"uniform", Parameter::Uniform},
    {"chord", Parameter::Chord},
    {"centripetal", Parameter::Centripetal},
};

// An end condition read from a line, applied once the kind of the file is known: one end's
// condition, or for an "ends" key both ends' (under EachEnd) or the rule that holds them.
struct EndSetting {
    Key key;
    EndCondition condition;
    // Stays EachEnd for a key that names one end, since EndValue refuses a rule there.
    EndRule rule;
    // Where the '#' of the line stands, kept because Resolve reports errors when line_ has long
    // moved on.
    std::size_t line;
    std::size_t column;
    std::string keyText;
};

// Serves one text: Run moves the collected spline out at the end. The text and the file name are
// not copied, so both must outlive the parser.
class Parser {
public:
    Parser(std::string_view text, const std::string& file) : text_(text), file_(file) {}

    Error Run(UserSpline* out);

private:
    // Takes a byte offset in the current line and turns it into a column. lineNo_ and line_ must
    // already describe the line at fault.
    Error FailAt(std::size_t offset, Message message) const {
        return NodeFileError{file_, lineNo_, ColumnOf(line_, offset), std::move(message)};
    }
    Error Line();
    Error Comment(std::size_t hash);
    Error EndValue(const std::vector<Word>& words, bool bothEnds, EndCondition* condition,
                   EndRule* rule) const;
    Error ReadNumber(const Word& word, double* value) const;
    Error Row();
    Error Resolve(UserSpline* out);

    std::string_view text_;
    const std::string& file_;
    // Raised before each line is parsed, so a recorded line number is at least 1 and 0 can mean
    // "not seen" in the fields below.
    std::size_t lineNo_ = 0;
    std::string_view line_;
    // Set by the first line that is neither blank nor a comment, the only place where a header is
    // accepted.
    bool seenContent_ = false;

    UserSpline spline_;
    // In the order of the lines, which decides which setting wins.
    std::vector<EndSetting> ends_;
    // Position of the latest "parameters" line, 0 if there is none; the "closed" pair below works
    // alike.
    std::size_t parametersLine_ = 0;
    std::size_t parametersColumn_ = 0;
    std::size_t closedLine_ = 0;
    std::size_t closedColumn_ = 0;
};

Error Parser::Run(UserSpline* out) {
    // A zero byte is the mark of a binary file: said once, where it is.
    if (const std::size_t zero = text_.find('\0'); zero != std::string_view::npos) {
        const std::string_view before = text_.substr(0, zero);
        const std::size_t lineStart =
            before.rfind('\n') == std::string_view::npos ? 0 : before.rfind('\n') + 1;
        std::size_t lines = 1;
        for (const char c : before) {
            lines += c == '\n' ? 1 : 0;
        }
        lineNo_ = lines;
        // Includes the zero byte itself, so that the reported offset lies within the line.
        line_ = text_.substr(lineStart, zero - lineStart + 1);
        return FailAt(zero - lineStart,
                      Message::Ours(QT_TRANSLATE_NOOP(
                          "UserSpline", "This is not a text file: it holds a zero byte.")));
    }
    // A node takes four bytes at the least ("1,2" and its line break): room for as many, so that
    // the vectors never move; the pages beyond the nodes read are never touched.
    const std::size_t most = std::min(text_.size() / 4 + 1, kMaxUserNodes);
    // The 1 added in `most` counts a last row without a line break: "1,2\n3,4" has 7 bytes, and 7
    // / 4 + 1 = 2 nodes.
    spline_.x.reserve(most);
    spline_.y.reserve(most);
    std::string_view rest = text_;
    // A byte order mark, as some spreadsheets write it.
    if (rest.substr(0, 3) == "\xEF\xBB\xBF") {
        rest.remove_prefix(3);
    }
    while (!rest.empty()) {
        const std::size_t end = rest.find('\n');
        line_ = rest.substr(0, end);
        // A line break at the very end leaves `rest` empty, so it does not start another line.
        rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
        ++lineNo_;
        // For files with CR LF line ends: Words does not split at '\r', so "yes" would otherwise
        // be read as "yes\r" and refused.
        if (!line_.empty() && line_.back() == '\r') {
            line_.remove_suffix(1);
        }
        if (Error e = Line()) {
            return e;
        }
    }
    return Resolve(out);
}

// Sorts a line into blank, comment, header or node. The length is tested first, so the limit holds
// for comments and blank lines too.
Error Parser::Line() {
    if (line_.size() > kMaxNodeLineBytes) {
        return FailAt(
            kMaxNodeLineBytes,
            Message::Ours(QT_TRANSLATE_NOOP("UserSpline", "The line is longer than %1 bytes."),
                          {std::to_string(kMaxNodeLineBytes)}));
    }
    std::size_t first = 0;
    while (first < line_.size() && (line_[first] == ' ' || line_[first] == '\t')) {
        ++first;
    }
    if (first == line_.size()) {
        return std::nullopt;
    }
    if (line_[first] == '#') {
        return Comment(first);
    }
    if (!seenContent_) {
        // Set whether or not the line proves to be a header, so a second "x,y" further down is
        // read as a node.
        seenContent_ = true;
        const TableRow header = TableRow::Split(line_);
        if (header.count == 2 && Lower(TrimBlanks(header.cells[0].text)) == "x" &&
            Lower(TrimBlanks(header.cells[1].text)) == "y") {
            return std::nullopt;
        }
    }
    return Row();
}

// Appends one node or reports the first thing wrong with the line; a refused row leaves the spline
// unchanged.
Error Parser::Row() {
    // Tested before the row is read, so the error stands on the first row beyond the limit, even
    // if that row is malformed as well.
    if (spline_.y.size() >= kMaxUserNodes) {
        return FailAt(
            0, Message::Ours(QT_TRANSLATE_NOOP("UserSpline",
                                               "More than %1 nodes: a node file holds at most "
                                               "that many."),
                             {std::to_string(kMaxUserNodes)}));
    }
    const TableRow row = TableRow::Split(line_);
    if (row.count > 2) {
        return FailAt(row.cells[2].offset,
                      Message::Ours(QT_TRANSLATE_NOOP("UserSpline",
                                                      "More than two cells: a node is x and y.")));
    }
    // Points at the end of the line, where the second cell is missing.
    if (row.count < 2) {
        return FailAt(line_.size(), Message::Ours(QT_TRANSLATE_NOOP(
                                        "UserSpline",
                                        "A node needs two numbers, x and y, separated by a "
                                        "comma or a tab.")));
    }
    double v[2] = {0, 0};
    for (std::size_t c = 0; c < 2; ++c) {
        const TableRow::Cell& cell = row.cells[c];
        if (std::optional<Message> bad = NumberProblem(ParseNumber(cell.text, &v[c]), cell.text)) {
            const std::string_view trimmed = TrimBlanks(cell.text);
            // Points at the text rather than the blanks before it: a cell at offset 4 holding "
            // abc" is reported at 6. With nothing but blanks there is no text to point at, and the
            // start of the cell serves. The subtraction needs `trimmed` to be a view into the same
            // cell.
            const std::size_t at =
                trimmed.empty()
                    ? cell.offset
                    : cell.offset + static_cast<std::size_t>(trimmed.data() - cell.text.data());
            return FailAt(at, std::move(*bad));
        }
    }
    // Both numbers are parsed before either is stored, so x and y keep the same length.
    spline_.x.push_back(v[0]);
    spline_.y.push_back(v[1]);
    return std::nullopt;
}

// Reads a comment line as a directive if it has a known key before a colon. Other comments are
// accepted without effect, though they too must be valid UTF-8.
Error Parser::Comment(std::size_t hash) {
    if (const std::size_t bad = FirstInvalidUtf8(line_); bad != std::string_view::npos) {
        return FailAt(bad,
                      Message::Ours(QT_TRANSLATE_NOOP("UserSpline", "This is not UTF-8 text.")));
    }
    // The first colon after the '#' ends the key; later ones belong to the value.
    const std::size_t colon = line_.find(':', hash);
    if (colon == std::string_view::npos) {
        return std::nullopt;
    }
    // The key: the words between '#' and ':', in lower case, one blank between them.
    std::string keyText;
    // The line is cut at the colon but still starts at its first byte. "#  X   Start : natural"
    // gives the key "x start".
    for (const Word& w : Words(line_.substr(0, colon), hash + 1)) {
        if (!keyText.empty()) {
            keyText += ' ';
        }
        keyText += Lower(w.text);
    }
    const KeyName* key = nullptr;
    for (const KeyName& k : kKeys) {
        if (keyText == k.name) {
            key = &k;
        }
    }
    if (key == nullptr) {
        return std::nullopt;
    }
    const std::vector<Word> words = Words(line_, colon + 1);
    // Where an error about the value as a whole points: its first word, or the end of the line
    // when the value is empty.
    const std::size_t valueAt = words.empty() ? line_.size() : words.front().offset;
    switch (key->key) {
        case Key::Kind: {
            // More than one word gives an empty string, which matches neither kind, so "curve
            // closed" is refused rather than read as "curve".
            const std::string kind = words.size() == 1 ? Lower(words[0].text) : std::string();
            if (kind == "function") {
                spline_.kind = SplineKind::Function;
            } else if (kind == "curve") {
                spline_.kind = SplineKind::Curve;
            } else {
                return FailAt(valueAt,
                              Message::Ours(QT_TRANSLATE_NOOP(
                                                "UserSpline",
                                                "Unknown kind '%1': expected function or curve."),
                                            {QuotedText(line_.substr(valueAt))}));
            }
            return std::nullopt;
        }
        case Key::Parameters: {
            if (words.empty()) {
                return FailAt(valueAt,
                              Message::Ours(QT_TRANSLATE_NOOP("UserSpline",
                                                              "No parameter given: expected "
                                                              "uniform, chord or centripetal.")));
            }
            // Collected aside and assigned as a whole: a later "parameters" line replaces an
            // earlier one instead of adding to it, and a repeated word changes nothing.
            std::array<bool, kParameterCount> shown = {false, false, false};
            for (const Word& w : words) {
                const ParameterName* found = nullptr;
                for (const ParameterName& p : kParameterNames) {
                    if (Lower(w.text) == p.name) {
                        found = &p;
                    }
                }
                if (found == nullptr) {
                    return FailAt(w.offset,
                                  Message::Ours(QT_TRANSLATE_NOOP("UserSpline",
                                                                  "Unknown parameter '%1': "
                                                                  "expected uniform, chord or "
                                                                  "centripetal."),
                                                {QuotedText(w.text)}));
                }
                shown[IndexOf(found->parameter)] = true;
            }
            spline_.parameters = shown;
            // Whether the key is allowed at all is only known in Resolve, since "kind: curve" may
            // still follow.
            parametersLine_ = lineNo_;
            parametersColumn_ = ColumnOf(line_, hash);
            return std::nullopt;
        }
        case Key::Closed: {
            const std::string closed = words.size() == 1 ? Lower(words[0].text) : std::string();
            if (closed != "yes" && closed != "no") {
                return FailAt(valueAt,
                              Message::Ours(QT_TRANSLATE_NOOP(
                                                "UserSpline",
                                                "Unknown value '%1' of 'closed': expected yes or "
                                                "no."),
                                            {QuotedText(line_.substr(valueAt))}));
            }
            // The line is recorded for "no" as well, so even "closed: no" is refused in the file
            // of a function.
            spline_.closed = closed == "yes";
            closedLine_ = lineNo_;
            closedColumn_ = ColumnOf(line_, hash);
            return std::nullopt;
        }
        // The nine keys for end conditions arrive here. A new key without a case of its own would
        // also be read as an end condition.
        default: {
            const bool bothEnds =
                key->key == Key::Ends || key->key == Key::XEnds || key->key == Key::YEnds;
            EndCondition condition;
            EndRule rule = EndRule::EachEnd;
            if (Error e = EndValue(words, bothEnds, &condition, &rule)) {
                return e;
            }
            // Nothing is replaced here: a repeated key adds another entry, and Resolve lets the
            // later one win.
            ends_.push_back(
                EndSetting{key->key, condition, rule, lineNo_, ColumnOf(line_, hash), keyText});
            return std::nullopt;
        }
    }
}

// Unlike a cell of a row, a word has no blanks around it, so its offset is already the right place
// for an error.
Error Parser::ReadNumber(const Word& word, double* value) const {
    if (std::optional<Message> bad = NumberProblem(ParseNumber(word.text, value), word.text)) {
        return FailAt(word.offset, std::move(*bad));
    }
    return std::nullopt;
}

// natural | second derivative V | first derivative V | raw P Q, and for both ends also
// not-a-knot | periodic.
Error Parser::EndValue(const std::vector<Word>& words, bool bothEnds, EndCondition* condition,
                       EndRule* rule) const {
    // Unlike in Row, errors here may concern the whole value, and this is where they point.
    const std::size_t valueAt = words.empty() ? line_.size() : words.front().offset;
    const std::string first = words.empty() ? std::string() : Lower(words[0].text);
    const std::string second = words.size() > 1 ? Lower(words[1].text) : std::string();
    // `numbers` is how many numbers must follow the name and `next` the index of the first. "first
    // derivative 0.5" gives numbers = 1 and next = 2, so exactly three words are accepted.
    std::size_t numbers = 0;
    std::size_t next = 1;
    std::string name = first;
    // A rule leaves `condition` without a kind of its own; one end alone cannot carry it.
    if (first == "not-a-knot" || first == "periodic") {
        if (!bothEnds) {
            return FailAt(valueAt, Message::Ours(QT_TRANSLATE_NOOP("UserSpline",
                                                                   "'%1' holds both ends together: "
                                                                   "write it after 'ends:'."),
                                                 {first}));
        }
        *rule = first == "periodic" ? EndRule::Periodic : EndRule::NotAKnot;
    } else if (first == "natural") {
        condition->kind = EndKind::Natural;
    } else if ((first == "second" || first == "first") && second == "derivative") {
        condition->kind = first == "second" ? EndKind::SecondDerivative : EndKind::FirstDerivative;
        numbers = 1;
        next = 2;
        name = first;
        name += " derivative";
    } else if (first == "raw") {
        condition->kind = EndKind::Raw;
        numbers = 2;
    } else {
        return FailAt(valueAt,
                      bothEnds ? Message::Ours(QT_TRANSLATE_NOOP("UserSpline",
                                                                 "Unknown end condition '%1': "
                                                                 "expected natural, second "
                                                                 "derivative, first derivative, "
                                                                 "raw, not-a-knot or periodic."),
                                               {QuotedText(line_.substr(valueAt))})
                               : Message::Ours(QT_TRANSLATE_NOOP("UserSpline",
                                                                 "Unknown end condition '%1': "
                                                                 "expected natural, second "
                                                                 "derivative, first derivative "
                                                                 "or raw."),
                                               {QuotedText(line_.substr(valueAt))}));
    }
    // Only conditions with numbers can fail here: for the others next + numbers is 1, and the
    // first word has already been matched. Hence the message has to tell just one number from two.
    if (words.size() < next + numbers) {
        return FailAt(
            line_.size(),
            numbers == 1
                ? Message::Ours(QT_TRANSLATE_NOOP("UserSpline", "'%1' needs a number after it."),
                                {name})
                : Message::Ours(QT_TRANSLATE_NOOP("UserSpline",
                                                  "'raw' needs two numbers after "
                                                  "it.")));
    }
    // "natural 3" has next + numbers = 1, so words[1], the "3", is reported.
    if (words.size() > next + numbers) {
        const Word& extra = words[next + numbers];
        return FailAt(extra.offset,
                      Message::Ours(QT_TRANSLATE_NOOP("UserSpline",
                                                      "Unexpected '%1' after the end condition."),
                                    {QuotedText(extra.text)}));
    }
    double values[2] = {0, 0};
    for (std::size_t k = 0; k < numbers; ++k) {
        if (Error e = ReadNumber(words[next + k], &values[k])) {
            return e;
        }
    }
    // Numbers the condition does not take are stored as 0.
    condition->value = values[0];
    condition->second = values[1];
    return std::nullopt;
}

// The ends apply in the order of their lines, once the kind is known: a function's keys are
// start, end and ends (y start, y end and y ends name the same), a curve's start, end and ends set
// both coordinates. A line for one end gives its coordinate ends of their own, the other end
// natural unless a line sets it; a rule holds both ends, with no conditions of their own.
Error Parser::Resolve(UserSpline* out) {
    // The kind is final here, as all lines have been read. Until the move at the end only spline_
    // changes, so an error leaves *out alone.
    const bool curve = spline_.kind == SplineKind::Curve;
    const auto curveOnly = [&](std::size_t line, std::size_t column, const std::string& key) {
        return NodeFileError{
            file_, line, column,
            Message::Ours(
                QT_TRANSLATE_NOOP("UserSpline",
                                  "'%1' belongs to a curve, and this file holds a function: add "
                                  "'# kind: curve'."),
                {key})};
    };
    // A line number of 0 means the key never occurred.
    if (!curve && parametersLine_ != 0) {
        return curveOnly(parametersLine_, parametersColumn_, "parameters");
    }
    if (!curve && closedLine_ != 0) {
        return curveOnly(closedLine_, closedColumn_, "closed");
    }
    for (const EndSetting& e : ends_) {
        const bool both = e.key == Key::Ends || e.key == Key::XEnds || e.key == Key::YEnds;
        const bool atStart = e.key == Key::Start || e.key == Key::XStart || e.key == Key::YStart;
        const bool onlyX = e.key == Key::XStart || e.key == Key::XEnd || e.key == Key::XEnds;
        const bool onlyY = e.key == Key::YStart || e.key == Key::YEnd || e.key == Key::YEnds;
        // A function has y ends only, so a plain "start" sets y there and both coordinates in a
        // curve. In a curve "y end" has onlyY true, which gives setsX false and setsY true.
        const bool setsX = onlyX || (curve && !onlyY);
        const bool setsY = !onlyX;
        // Reached only by the x keys, as setsX is otherwise true for curves alone.
        if (setsX && !curve) {
            return curveOnly(e.line, e.column, e.keyText);
        }
        if (curve && e.rule == EndRule::Periodic) {
            return NodeFileError{
                file_, e.line, e.column,
                Message::Ours(QT_TRANSLATE_NOOP("UserSpline",
                                                "A curve is closed as a whole: write "
                                                "'# closed: yes' rather than periodic ends."))};
        }
        // A coordinate that the line does not set is represented by a null pointer and skipped.
        for (EndConditions* ends :
             {setsX ? &spline_.xEnds : nullptr, setsY ? &spline_.yEnds : nullptr}) {
            if (ends == nullptr) {
                continue;
            }
            // Both ends receive the same condition, so "ends: first derivative 2" asks for slope 2
            // at the start and at the end. Whatever earlier lines set for this coordinate is
            // replaced.
            if (both) {
                *ends = EndConditions{e.condition, e.condition, e.rule};
                if (e.rule != EndRule::EachEnd) {
                    *ends = EndConditions{{}, {}, e.rule};
                }
                continue;
            }
            // One end cannot change while a rule holds the pair, so the rule is dropped first.
            // After "ends: not-a-knot", the line "start: second derivative 1" sets the start and
            // leaves the end at its default. Without a rule, the other end keeps what an earlier
            // line gave it.
            if (ends->rule != EndRule::EachEnd) {
                *ends = EndConditions{};
            }
            (atStart ? ends->start : ends->end) = e.condition;
        }
    }
    *out = std::move(spline_);
    return std::nullopt;
}

// Closes the file on every way out of ReadNodeFile. The result of fclose is ignored, as the file
// was only read.
struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

// For errors without a position, hence line and column 0; `text` takes the system's description as
// its %1.
NodeFileError FileError(const std::string& file, const char* text, int error) {
    return NodeFileError{file, 0, 0, Message::Ours(text, {std::strerror(error)})};
}

}  // namespace

// The parser refers to both arguments without copying them, which is enough because it lives only
// for this call.
std::optional<NodeFileError> ParseNodeText(std::string_view text, const std::string& file,
                                           UserSpline* out) {
    return Parser(text, file).Run(out);
}

std::optional<NodeFileError> ReadNodeFile(const std::string& path, UserSpline* out,
                                          const std::string& displayName) {
    // A path of "-" stands for standard input; a file really named "-" can be given as "./-".
    const bool standardInput = path == "-";
    const std::string file = !displayName.empty() ? displayName
                             : standardInput      ? "standard input"
                                                  : path;
    // Stays empty for standard input, which is borrowed and must not be closed here.
    std::unique_ptr<std::FILE, FileCloser> owned;
    std::FILE* in = stdin;
    if (!standardInput) {
        // Cleared first, so that a leftover value is not reported if fopen fails without setting
        // errno.
        errno = 0;
        owned.reset(std::fopen(path.c_str(), "rb"));
        if (!owned) {
            return FileError(file,
                             QT_TRANSLATE_NOOP("UserSpline", "The file cannot be opened: %1."),
                             errno != 0 ? errno : ENOENT);
        }
        in = owned.get();
    }
    // Up to one byte past the limit, which tells a file that is too large from one that fits; a
    // regular file's size is known, so that its bytes are read into place in one go.
    constexpr std::size_t kLimit = kMaxNodeFileBytes + 1;
    // The size serves only to choose the first buffer; the loop below reads until nothing more
    // comes, so a file whose size changes meanwhile is still read to its end or the limit. The one
    // byte added lets the end be seen without growing: a file of 10 bytes gets 11, the first read
    // fills 10 and the next returns 0.
    struct stat st {};
    const bool sized = fstat(fileno(in), &st) == 0 && S_ISREG(st.st_mode) && st.st_size >= 0;
    std::size_t capacity =
        std::min(sized ? static_cast<std::size_t>(st.st_size) + 1 : kReadChunk, kLimit);
    auto data = std::make_unique_for_overwrite<char[]>(capacity);
    std::size_t size = 0;
    for (;;) {
        // A full buffer must grow or end the loop before the next read: asking fread for 0 bytes
        // returns 0, which would look like the end of the file. Capacity is at least 1, so
        // doubling does enlarge it.
        if (size == capacity) {
            if (capacity == kLimit) {
                break;
            }
            capacity = std::min(capacity * 2, kLimit);
            auto grown = std::make_unique_for_overwrite<char[]>(capacity);
            std::memcpy(grown.get(), data.get(), size);
            data = std::move(grown);
        }
        errno = 0;
        const std::size_t got = std::fread(data.get() + size, 1, capacity - size, in);
        size += got;
        // Only a read of nothing ends the loop, because a pipe or terminal may deliver less than
        // was asked for. The end of the file and an error both return 0, and ferror tells them
        // apart.
        if (got == 0) {
            if (std::ferror(in)) {
                return FileError(file,
                                 QT_TRANSLATE_NOOP("UserSpline", "The file cannot be read: %1."),
                                 errno != 0 ? errno : EIO);
            }
            break;
        }
    }
    // True only when the extra byte of kLimit was filled; a file of exactly kMaxNodeFileBytes
    // passes.
    if (size > kMaxNodeFileBytes) {
        return NodeFileError{
            file, 0, 0,
            Message::Ours(QT_TRANSLATE_NOOP("UserSpline", "The file is larger than %1 MiB."),
                          {std::to_string(kMaxNodeFileBytes / kBytesPerMiB)})};
    }
    // The view points into `data`, which lives until the parse is over; the spline keeps its
    // numbers in its own vectors.
    return ParseNodeText(std::string_view(data.get(), size), file, out);
}

}  // namespace velmora
