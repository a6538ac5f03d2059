/*
 * Looks up the user-spline texts afresh on each call, so a caller has to ask again after the
 * language changes. Every fixed text goes through one helper, and the node-file error text wraps
 * the message text.
 */
#include "app/user_spline_texts.h"

#include <QCoreApplication>

namespace velmora {

namespace {

// The lookup takes a run-time pointer, so the literals passed in are marked with QT_TRANSLATE_NOOP
// for lupdate to collect them.
QString Tr(const char* text) {
    return QCoreApplication::translate("UserSpline", text);
}

}  // namespace

UserChartLegends UserChartLegendTexts() {
    UserChartLegends legends;
    legends.function = Tr(QT_TRANSLATE_NOOP("UserSpline", "Spline")).toStdString();
    legends.parameters[IndexOf(Parameter::Uniform)] =
        Tr(QT_TRANSLATE_NOOP("UserSpline", "Uniform parameter")).toStdString();
    legends.parameters[IndexOf(Parameter::Chord)] =
        Tr(QT_TRANSLATE_NOOP("UserSpline", "Chord-length parameter")).toStdString();
    legends.parameters[IndexOf(Parameter::Centripetal)] =
        Tr(QT_TRANSLATE_NOOP("UserSpline", "Centripetal parameter")).toStdString();
    legends.nodes = Tr(QT_TRANSLATE_NOOP("UserSpline", "Nodes")).toStdString();
    return legends;
}

QString MessageText(const Message& message) {
    if (message.FromLibrary()) {
        return QString::fromStdString(message.libraryText);
    }
    QString text = Tr(message.text);
    // Each pass fills the lowest-numbered marker left: "%1 of %2" with 3 and 7 becomes "3 of %2",
    // then "3 of 7".
    for (const std::string& arg : message.args) {
        text = text.arg(QString::fromStdString(arg));
    }
    return text;
}

QString NodeFileErrorText(const NodeFileError& error) {
    const QString file = QString::fromStdString(error.file);
    const QString what = MessageText(error.message);
    if (error.line == 0) {
        return Tr(QT_TRANSLATE_NOOP("UserSpline", "%1: %2")).arg(file, what);
    }
    return Tr(QT_TRANSLATE_NOOP("UserSpline", "%1, line %2, column %3: %4"))
        .arg(file, QString::number(error.line), QString::number(error.column), what);
}

}  // namespace velmora
