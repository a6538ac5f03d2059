#include "app/end_condition_editor.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <string>

#include "userspline/number_message.h"

namespace velmora {

namespace {

// The value a field holds; empty fields stand for nothing typed yet.
std::optional<Message> ReadNumber(const QLineEdit* field, double* value) {
    const std::string text = field->text().trimmed().toStdString();
    return NumberProblem(ParseNumber(text, value), text);
}

}  // namespace

EndConditionEditor::EndConditionEditor(bool atStart, QWidget* parent)
    : QWidget(parent),
      atStart_(atStart),
      kind_(new QComboBox(this)),
      value_(new QLineEdit(this)),
      second_(new QLineEdit(this)) {
    // In the order of EndKind.
    kind_->addItem(tr("Natural"));
    kind_->addItem(tr("Second derivative"));
    kind_->addItem(tr("First derivative"));
    kind_->addItem(tr("Raw numbers"));
    kind_->setToolTip(
        tr("Natural: zero second derivative at the end. Second or first derivative: the value the "
           "spline takes there. Raw numbers: the library's end equation, 2 M0 + E0 M1 = E1 at the "
           "start, E2 M(n-2) + 2 M(n-1) = E3 at the end, M the second derivatives at the nodes."));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(kind_);
    layout->addWidget(value_);
    layout->addWidget(second_);
    connect(kind_, &QComboBox::currentIndexChanged, this, &EndConditionEditor::ShowFields);
    ShowFields();
}

void EndConditionEditor::ShowFields() {
    const auto kind = static_cast<EndKind>(kind_->currentIndex());
    value_->setVisible(kind != EndKind::Natural);
    second_->setVisible(kind == EndKind::Raw);
    if (kind == EndKind::Raw) {
        value_->setPlaceholderText(atStart_ ? QStringLiteral("E0") : QStringLiteral("E2"));
        second_->setPlaceholderText(atStart_ ? QStringLiteral("E1") : QStringLiteral("E3"));
    } else {
        value_->setPlaceholderText(tr("value"));
    }
}

void EndConditionEditor::Set(const EndCondition& condition) {
    kind_->setCurrentIndex(static_cast<int>(condition.kind));
    const bool hasValue = condition.kind != EndKind::Natural;
    value_->setText(hasValue ? QString::fromStdString(NumberText(condition.value)) : QString());
    second_->setText(condition.kind == EndKind::Raw
                         ? QString::fromStdString(NumberText(condition.second))
                         : QString());
    ShowFields();
}

std::optional<Message> EndConditionEditor::Read(EndCondition* condition, QWidget** culprit) const {
    EndCondition c;
    c.kind = static_cast<EndKind>(kind_->currentIndex());
    if (c.kind != EndKind::Natural) {
        if (std::optional<Message> bad = ReadNumber(value_, &c.value)) {
            *culprit = value_;
            return bad;
        }
    }
    if (c.kind == EndKind::Raw) {
        if (std::optional<Message> bad = ReadNumber(second_, &c.second)) {
            *culprit = second_;
            return bad;
        }
    }
    *condition = c;
    return std::nullopt;
}

}  // namespace velmora
