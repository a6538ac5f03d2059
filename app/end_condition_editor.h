#pragma once

#include <QString>
#include <QWidget>
#include <optional>

#include "userspline/message.h"
#include "userspline/user_spline.h"

class QComboBox;
class QLineEdit;

namespace velmora {

// One end of a spline in the node editor: how it is held (natural, second derivative given,
// first derivative given, or the library's two raw numbers of the end's equation) and the values
// that takes, each field shown only where the choice needs it.
class EndConditionEditor : public QWidget {
    Q_OBJECT

public:
    // The start's raw numbers are E[0] and E[1], the end's E[2] and E[3].
    EndConditionEditor(bool atStart, QWidget* parent = nullptr);

    void Set(const EndCondition& condition);
    // The condition the fields say; or what is wrong with a value typed, with the field it is in.
    std::optional<Message> Read(EndCondition* condition, QWidget** culprit) const;

    QComboBox* Kind() const { return kind_; }
    QLineEdit* Value() const { return value_; }
    QLineEdit* Second() const { return second_; }

private:
    void ShowFields();

    bool atStart_;
    QComboBox* kind_;
    QLineEdit* value_;
    QLineEdit* second_;
};

}  // namespace velmora
