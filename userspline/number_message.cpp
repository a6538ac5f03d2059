/*
 * Turns the outcome of reading a number into the message for its cell, quoting the cell through
 * QuotedText except when there is nothing in it to quote.
 */
#include "userspline/number_message.h"

#include "userspline/utf8_text.h"

namespace velmora {

std::optional<Message> NumberProblem(NumberStatus status, std::string_view cell) {
    switch (status) {
        case NumberStatus::Ok:
            return std::nullopt;
        case NumberStatus::Empty:
            return Message::Ours(
                QT_TRANSLATE_NOOP("UserSpline", "Empty cell: a number is needed here."));
        case NumberStatus::OutOfRange:
            return Message::Ours(
                QT_TRANSLATE_NOOP("UserSpline",
                                  "The number '%1' lies outside the range of doubles."),
                {QuotedText(cell)});
        case NumberStatus::NotFinite:
            return Message::Ours(QT_TRANSLATE_NOOP("UserSpline", "'%1' is not a finite number."),
                                 {QuotedText(cell)});
        case NumberStatus::NotANumber:
            // Shares the return after the switch, which also gives a status outside the
            // enumerators a message instead of running off the function's end.
            break;
    }
    return Message::Ours(QT_TRANSLATE_NOOP("UserSpline", "Not a number: '%1'."),
                         {QuotedText(cell)});
}

}  // namespace velmora
