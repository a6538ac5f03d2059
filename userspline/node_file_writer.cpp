/*
 * Builds the text of a node file in one string: the header row, the comment lines that say how the
 * spline is built, then the nodes. NodeFileText picks the comment lines by kind, and AppendEnds
 * writes one coordinate's ends with an empty prefix for a function, or "x " and "y " for a curve.
 * Numbers go through AppendNumber, which keeps them exact and independent of the locale.
 */
#include "userspline/node_file_writer.h"

#include "userspline/number_text.h"

namespace velmora {

namespace {

// A node line is at most two numbers of 24 characters, a comma and a line break.
constexpr std::size_t kNodeLineBytes = 50;

// Looked up by IndexOf(p), so the words must stand in the order of the Parameter enumerators.
constexpr const char* kParameterWords[kParameterCount] = {"uniform", "chord", "centripetal"};

void AppendEnd(std::string& out, const char* key, const EndCondition& condition) {
    out += "# ";
    out += key;
    out += ": ";
    out += EndConditionText(condition);
    out += '\n';
}

// The lines of one coordinate's ends: "# <prefix>start:" and "# <prefix>end:" for ends of their
// own, else "# <prefix>ends:" and the rule.
void AppendEnds(std::string& out, const std::string& prefix, const EndConditions& ends) {
    switch (ends.rule) {
        case EndRule::EachEnd:
            AppendEnd(out, (prefix + "start").c_str(), ends.start);
            AppendEnd(out, (prefix + "end").c_str(), ends.end);
            return;
        case EndRule::NotAKnot:
            out += "# " + prefix + "ends: not-a-knot\n";
            return;
        case EndRule::Periodic:
            out += "# " + prefix + "ends: periodic\n";
            return;
    }
}

}  // namespace

std::string EndConditionText(const EndCondition& condition) {
    std::string text;
    switch (condition.kind) {
        case EndKind::Natural:
            return "natural";
        case EndKind::SecondDerivative:
            text = "second derivative ";
            AppendNumber(text, condition.value);
            return text;
        case EndKind::FirstDerivative:
            text = "first derivative ";
            AppendNumber(text, condition.value);
            return text;
        case EndKind::Raw:
            text = "raw ";
            AppendNumber(text, condition.value);
            text += ' ';
            AppendNumber(text, condition.second);
            return text;
    }
    // Every named kind has returned above; any other value gives an empty text.
    return text;
}

std::string NodeFileText(const UserSpline& spline) {
    std::string out;
    out.reserve(256 + spline.y.size() * kNodeLineBytes);
    out += "x,y\n";
    if (spline.kind == SplineKind::Function) {
        out += "# kind: function\n";
        AppendEnds(out, "", spline.yEnds);
    } else {
        out += "# kind: curve\n# parameters:";
        bool first = true;
        for (const Parameter p : kParameters) {
            if (spline.Shows(p)) {
                // Uniform and centripetal shown give "# parameters: uniform, centripetal"; with
                // none shown the line stops at its colon.
                out += first ? " " : ", ";
                out += kParameterWords[IndexOf(p)];
                first = false;
            }
        }
        out += '\n';
        if (spline.closed) {
            out += "# closed: yes\n";
        }
        // Written for a closed curve as well, although its fit does not use them, so that the
        // choices survive saving.
        AppendEnds(out, "x ", spline.xEnds);
        AppendEnds(out, "y ", spline.yEnds);
    }
    // Only whole pairs are written: 3 x values with 2 y values give 2 node lines.
    const std::size_t n = spline.x.size() < spline.y.size() ? spline.x.size() : spline.y.size();
    for (std::size_t k = 0; k < n; ++k) {
        AppendNumber(out, spline.x[k]);
        out += ',';
        AppendNumber(out, spline.y[k]);
        out += '\n';
    }
    return out;
}

}  // namespace velmora
