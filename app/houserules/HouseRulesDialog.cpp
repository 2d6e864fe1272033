// SPDX-FileCopyrightText: 2026 The Rollamo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "HouseRulesDialog.h"

#include "RuleRanges.h"
#include "ScreenPlace.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>
#include <array>

namespace {
constexpr int OKResult = 1;
constexpr int CancelResult = 2;

// Each spin box steps through the values a table may choose.
QSpinBox* ruleEdit(QWidget* parent, const char* name, const RuleRange& range) {
    auto* edit = new QSpinBox(parent);
    edit->setObjectName(name);
    edit->setRange(range.least, range.most);
    edit->setSingleStep(range.step);
    edit->setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
    return edit;
}

// A typed value off the steps counts as the nearest step.
int steppedValue(const QSpinBox& edit) {
    const int step = edit.singleStep();
    const int steps = (edit.value() - edit.minimum() + step / 2) / step;
    return std::min(edit.minimum() + steps * step, edit.maximum());
}

// A row of the form: the label, which the access key moves from, and the
// control, which a screen reader names by the label's words.
void addRuleRow(QFormLayout& form, const QString& label, QWidget* control) {
    form.addRow(label, control);
    QString name = label;
    name.remove('&');
    while (name.endsWith(':') || name.endsWith(' ') || name.endsWith(QChar(0xA0)))
        name.chop(1);
    control->setAccessibleName(name);
}

// In the order of WinnerRule.
constexpr std::array<const char*, 2> WinnerTexts{
    QT_TRANSLATE_NOOP("THouseRulesDialog", "the lowest score"),
    QT_TRANSLATE_NOOP("THouseRulesDialog", "the highest score"),
};
} // namespace

THouseRulesDialog::THouseRulesDialog(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowStaysOnTopHint) {
    setObjectName("HouseRulesDialog");
    setWindowTitle(tr("House Rules"));

    Goal = ruleEdit(this, "GoalEdit", GoalRange);
    Bank = ruleEdit(this, "BankEdit", BankMinimumRange);
    Entry = ruleEdit(this, "EntryEdit", {0, EntryMinimumRange.most, EntryMinimumRange.step});
    Entry->setSpecialValueText(tr("none"));
    PenaltyTurns = ruleEdit(this, "PenaltyTurnsEdit", {0, PenaltyTurnsRange.most, 1});
    PenaltyTurns->setSpecialValueText(tr("none"));
    PenaltyPoints = ruleEdit(this, "PenaltyPointsEdit", PenaltyPointsRange);
    Winner = new QComboBox(this);
    Winner->setObjectName("WinnerBox");
    for (const char* text : WinnerTexts)
        Winner->addItem(tr(text));

    auto* form = new QFormLayout;
    addRuleRow(*form, tr("&Goal, the score that ends the game:"), Goal);
    addRuleRow(*form, tr("&Bank minimum, the points a turn must reach:"), Bank);
    addRuleRow(*form, tr("&Entry minimum, while a score is 0:"), Entry);
    addRuleRow(*form, tr("&Penalty after this many failed turns:"), PenaltyTurns);
    addRuleRow(*form, tr("Penalty p&oints:"), PenaltyPoints);
    addRuleRow(*form, tr("&Winner at the goal:"), Winner);

    auto* buttons = new QDialogButtonBox(this);
    OKBtn = buttons->addButton(tr("OK"), QDialogButtonBox::AcceptRole);
    OKBtn->setObjectName("OKBtn");
    OKBtn->setDefault(true);
    CancelBtn = buttons->addButton(tr("Cancel"), QDialogButtonBox::RejectRole);
    CancelBtn->setObjectName("CancelBtn");
    DefaultsBtn = buttons->addButton(tr("&Restore Defaults"), QDialogButtonBox::ResetRole);
    DefaultsBtn->setObjectName("DefaultsBtn");
    // A press of a button neither accepts nor rejects by itself: the handlers do.
    connect(OKBtn, &QPushButton::clicked, this, &THouseRulesDialog::OKBtnClick);
    connect(CancelBtn, &QPushButton::clicked, this, &THouseRulesDialog::CancelBtnClick);
    connect(DefaultsBtn, &QPushButton::clicked, this, &THouseRulesDialog::DefaultsBtnClick);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(Bank, &QSpinBox::valueChanged, this, &THouseRulesDialog::followBankMinimum);
    connect(PenaltyTurns, &QSpinBox::valueChanged, this, &THouseRulesDialog::followPenaltyTurns);

    for (QSpinBox* edit : {Goal, Bank, Entry, PenaltyTurns, PenaltyPoints})
        connect(edit, &QSpinBox::editingFinished, edit,
                [edit] { edit->setValue(steppedValue(*edit)); });

    QWidget* previous = Goal;
    for (QWidget* next : std::initializer_list<QWidget*>{Bank, Entry, PenaltyTurns, PenaltyPoints,
                                                         Winner, OKBtn, CancelBtn, DefaultsBtn}) {
        setTabOrder(previous, next);
        previous = next;
    }
    ShowRules(DefaultRules);
}

void THouseRulesDialog::followBankMinimum(int bank) {
    // The one value below the bank minimum stands for no entry rule.
    const bool noEntry = Entry->value() == Entry->minimum();
    Entry->setMinimum(bank - EntryMinimumRange.step);
    if (noEntry) Entry->setValue(Entry->minimum());
}

void THouseRulesDialog::followPenaltyTurns(int turns) {
    PenaltyPoints->setEnabled(turns > 0);
}

void THouseRulesDialog::ShowRules(const Rules& rules) {
    Goal->setValue(rules.Goal);
    Bank->setValue(rules.BankMinimum);
    followBankMinimum(rules.BankMinimum);
    Entry->setValue(rules.EntryMinimum == 0 ? Entry->minimum() : rules.EntryMinimum);
    PenaltyTurns->setValue(rules.PenaltyTurns);
    // Without a penalty the points field offers the default for when one is chosen.
    PenaltyPoints->setValue(HasPenalty(rules) ? rules.PenaltyPoints : DefaultRules.PenaltyPoints);
    followPenaltyTurns(rules.PenaltyTurns);
    Winner->setCurrentIndex(static_cast<int>(rules.Winner));
}

Rules THouseRulesDialog::ChosenRules() const {
    Rules rules;
    rules.Goal = steppedValue(*Goal);
    rules.BankMinimum = steppedValue(*Bank);
    const int entry = steppedValue(*Entry);
    rules.EntryMinimum = entry == Entry->minimum() ? 0 : entry;
    rules.PenaltyTurns = steppedValue(*PenaltyTurns);
    rules.PenaltyPoints = HasPenalty(rules) ? steppedValue(*PenaltyPoints) : 0;
    rules.Winner = Winner->currentIndex() == static_cast<int>(WinnerRule::HighestScore)
                       ? WinnerRule::HighestScore
                       : WinnerRule::LowestScore;
    return rules;
}

void THouseRulesDialog::OKBtnClick() {
    OKPressed = 1;
    done(OKResult);
}

void THouseRulesDialog::CancelBtnClick() {
    OKPressed = 0;
    done(CancelResult);
}

void THouseRulesDialog::DefaultsBtnClick() {
    ShowRules(DefaultRules);
}

void THouseRulesDialog::reject() {
    CancelBtnClick();
}

void THouseRulesDialog::ShowModal() {
    adjustSize();
    QRect frame = frameGeometry();
    frame.moveCenter(screen()->availableGeometry().center());
    MoveOnScreen(*this, frame.topLeft(), parentWidget());
    Goal->setFocus();
    exec();
}
