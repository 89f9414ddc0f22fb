// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/SubmitScoreDialog.h"

#include "game/PlayOptions.h"
#include "ui/DialogStyle.h"
#include "ui/Fonts.h"
#include "ui/QuietLauncherWarnings.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextEdit>
#include <QUrl>

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <utility>

namespace quorvel {

namespace {

// Keys in the high-score section of the store; Open reads them and Send writes them back only
// after a successful hand-off.
constexpr std::string_view kHomeTownKey = "Current Hometown";
constexpr std::string_view kStateKey = "Current State";
constexpr std::string_view kCountryKey = "Current Country";
// Levels 1 to 70 are added in order, so item index is level minus 1, as Open relies on.
constexpr int kLevelChoices = 70;

// Index 0, "None", is the fallback when the stored state is not in the list.
constexpr std::array<const char*, 52> kStates{
    "None",          "Alabama",        "Alaska",        "Arizona",    "Arkansas",
    "California",    "Colorado",       "Connecticut",   "Delaware",   "District of Columbia",
    "Florida",       "Georgia",        "Hawaii",        "Idaho",      "Illinois",
    "Indiana",       "Iowa",           "Kansas",        "Kentucky",   "Louisiana",
    "Maine",         "Maryland",       "Massachusetts", "Michigan",   "Minnesota",
    "Mississippi",   "Missouri",       "Montana",       "Nebraska",   "Nevada",
    "New Hampshire", "New Jersey",     "New Mexico",    "New York",   "North Carolina",
    "North Dakota",  "Ohio",           "Oklahoma",      "Oregon",     "Pennsylvania",
    "Rhode Island",  "South Carolina", "South Dakota",  "Tennessee",  "Texas",
    "Utah",          "Vermont",        "Virginia",      "Washington", "West Virginia",
    "Wisconsin",     "Wyoming"};

// UTF-8 both ways, matching ToStd below.
QString ToQ(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

std::string ToStd(const QString& text) {
    return text.toUtf8().toStdString();
}

// A mail body breaks its lines with CR LF, whatever the text box uses.
QString WithMailLineBreaks(QString text) {
    // Order matters: CR LF becomes LF first, then lone CR becomes LF, then every LF becomes CR LF.
    // "a\r\nb\rc" ends as "a\r\nb\r\nc"; changing LF first would leave "a\r\r\n".
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return text;
}

// Every part fully percent-encoded, so nothing the player typed can add a header or end the
// body early; "@" stays readable in the address.
QUrl MailtoUrl(const QString& address, const QString& subject, const QString& body) {
    // The address keeps "@" unencoded; subject and body encode "&", "?" and line breaks.
    const QByteArray text = "mailto:" + QUrl::toPercentEncoding(address, "@") +
                            "?subject=" + QUrl::toPercentEncoding(subject) +
                            "&body=" + QUrl::toPercentEncoding(body);
    return QUrl::fromEncoded(text, QUrl::StrictMode);
}

QLabel* AddLabel(QWidget* parent, const char* name, const QString& text, QPoint at,
                 const QFont& font) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setFont(font);
    // Sized to its text before it is moved, so `at` is its top-left corner.
    label->adjustSize();
    label->move(at);
    return label;
}

QLineEdit* AddTextBox(QWidget* parent, const char* name, QPoint at, const QString& tip) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setGeometry(QRect(at, QSize(265, 24)));
    box->setFont(DialogButtonFont());
    box->setToolTip(tip);
    return box;
}

QComboBox* AddList(QWidget* parent, const char* name, QPoint at) {
    auto* list = new QComboBox(parent);
    list->setObjectName(QString::fromLatin1(name));
    list->setGeometry(QRect(at, QSize(265, 24)));
    list->setFont(DialogButtonFont());
    return list;
}

QPushButton* AddButton(QWidget* parent, const char* name, const QString& text, QPoint at) {
    QPushButton* button = AddDialogButton(parent, name, text, QRect(at, QSize(107, 25)));
    // Enter must not send or cancel by accident.
    button->setAutoDefault(false);
    button->setDefault(false);
    return button;
}

} // namespace

QString BuiltSubmissionAddress() {
    // The address is fixed at build time and may be empty, which Send checks before any hand-off.
    return QStringLiteral(QUORVEL_SUBMISSION_ADDRESS);
}

// Marked for translation only; Send translates it when shown.
const char* const kNoSubmissionAddressMessage = QT_TRANSLATE_NOOP(
    "SubmitScoreDialog",
    "This copy of Quorvel was built without an address for high scores, so it cannot send your "
    "score. Whoever builds the game sets the address with the CMake setting "
    "QUORVEL_SUBMISSION_ADDRESS, for example: cmake "
    "-DQUORVEL_SUBMISSION_ADDRESS=scores@example.org");

// Keeps its own copy of the rows for SubmittedGame. Open runs inside the constructor, so the
// no-valid-scores message can appear before the caller ever calls Run.
SubmitScoreDialog::SubmitScoreDialog(const std::vector<HighScoreRow>& rows, Store& store,
                                     QWidget* parent, QString address,
                                     std::function<QString(int rank)> keptGame)
    : QDialog(parent), store_(store), address_(std::move(address)), rows_(rows),
      keptGame_(std::move(keptGame)) {
    SetUpGameDialog(this, "frmComposeHighScore", ToQ(SubmissionCaption()), QSize(420, 552));
    // In its place before the opening's message box, which is centred over it.
    CentreOverParent(this);
    BuildControls();
    Open(rows);
}

void SubmitScoreDialog::BuildControls() {
    const QString recipient = ToQ(kSubmissionRecipientName);
    const QFont fieldFont = DialogButtonFont();

    auto* info =
        new QLabel(QCoreApplication::translate(
                       "SubmitScoreDialog",
                       "Please verify the information below. After making any changes click on "
                       "the 'Submit' command button. This will e-mail the high score data to %1 "
                       "for posting on the %2 High Score Web Page. At a minimum, please include "
                       "your name and score. Note that you must meet the minimum required score "
                       "before it will be posted to the web. The minimum score is posted on the "
                       "website. Click on 'Cancel' to cancel this operation.")
                       .arg(recipient, ProductTitle()),
                   this);
    info->setObjectName(QStringLiteral("lblInfo"));
    info->setGeometry(10, 8, 393, 137);
    info->setFrameStyle(QFrame::Box | QFrame::Plain);
    // Designed in MS Sans Serif bold; the bold face standing in for it on this system is a
    // fifth wider, and the text would lose its first and last lines to the frame. The dialog's
    // own bold face keeps the text inside it.
    info->setFont(DialogLabelFont());
    info->setAlignment(Qt::AlignCenter);
    info->setWordWrap(true);
    // Needed so the palette's Window colour below paints the label's background.
    info->setAutoFillBackground(true);
    QPalette infoPalette = info->palette();
    infoPalette.setColor(QPalette::Window, QColor(0xFF, 0xE0, 0xC0));
    infoPalette.setColor(QPalette::WindowText, Qt::black);
    info->setPalette(infoPalette);

    AddLabel(this, "lblName", QCoreApplication::translate("SubmitScoreDialog", "Name:"), {34, 164},
             fieldFont);
    name_ = AddTextBox(this, "txtName", {122, 160},
                       QCoreApplication::translate("SubmitScoreDialog", "Enter your name"));
    AddLabel(this, "lblScore", QCoreApplication::translate("SubmitScoreDialog", "Score:"),
             {34, 194}, fieldFont);
    score_ = AddTextBox(this, "txtScore", {122, 190},
                        QCoreApplication::translate("SubmitScoreDialog", "Enter your high score"));
    AddLabel(this, "lblLevel", QCoreApplication::translate("SubmitScoreDialog", "Level:"),
             {32, 225}, fieldFont);
    level_ = AddList(this, "cboLevel", {122, 221});
    AddLabel(this, "lblHometown", QCoreApplication::translate("SubmitScoreDialog", "Home Town:"),
             {34, 254}, fieldFont);
    homeTown_ =
        AddTextBox(this, "txtHomeTown", {122, 251},
                   QCoreApplication::translate("SubmitScoreDialog", "Enter your home town"));
    AddLabel(this, "lblState", QCoreApplication::translate("SubmitScoreDialog", "State:"),
             {34, 284}, fieldFont);
    state_ = AddList(this, "cboState", {122, 282});
    state_->setToolTip(QCoreApplication::translate("SubmitScoreDialog", "Select your state"));
    AddLabel(this, "lblCountry", QCoreApplication::translate("SubmitScoreDialog", "Country:"),
             {33, 316}, fieldFont);
    country_ = AddTextBox(this, "txtCountry", {122, 312},
                          QCoreApplication::translate("SubmitScoreDialog", "Enter your Country"));

    AddLabel(this, "lblSample",
             QCoreApplication::translate("SubmitScoreDialog", "Your listing will look like:"),
             {11, 349}, DialogLabelFont());
    sampleBox_ = new QTextEdit(this);
    sampleBox_->setObjectName(QStringLiteral("txtSample"));
    sampleBox_->setGeometry(11, 368, 393, 49);
    sampleBox_->setReadOnly(true);
    sampleBox_->setAcceptRichText(false);
    sampleBox_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    sampleBox_->setFont(DialogLabelFont());
    sampleBox_->setToolTip(QCoreApplication::translate("SubmitScoreDialog", "Sample listing"));
    QPalette samplePalette = sampleBox_->palette();
    // The sample box takes the button colour as its base, so it looks unlike the editable boxes.
    samplePalette.setColor(QPalette::Base, samplePalette.color(QPalette::Button));
    sampleBox_->setPalette(samplePalette);

    AddLabel(this, "lblOther",
             QCoreApplication::translate("SubmitScoreDialog", "Additional comments for %1:")
                 .arg(recipient),
             {11, 429}, DialogLabelFont());
    comments_ = new QPlainTextEdit(this);
    comments_->setObjectName(QStringLiteral("txtOther"));
    comments_->setGeometry(11, 448, 393, 49);
    comments_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tab moves to the next control instead of typing a tab into the comments.
    comments_->setTabChangesFocus(true);
    comments_->setFont(fieldFont);
    comments_->setToolTip(
        QCoreApplication::translate("SubmitScoreDialog",
                                    "Place additional information you want to send to %1 here")
            .arg(recipient));

    submit_ = AddButton(this, "cmdSubmit",
                        QCoreApplication::translate("SubmitScoreDialog", "&Submit"), {82, 512});
    auto* cancel = AddButton(
        this, "cmdCancel", QCoreApplication::translate("SubmitScoreDialog", "&Cancel"), {231, 512});

    // Lets eventFilter select a box's whole text when it gains focus.
    for (QLineEdit* box : {name_, score_, homeTown_, country_})
        box->installEventFilter(this);
    for (QLineEdit* box : {name_, homeTown_, country_})
        connect(box, &QLineEdit::textChanged, this, [this] { UpdateSampleListing(); });
    // The score goes through OnScoreChanged, which reformats the text before refreshing the
    // listing.
    connect(score_, &QLineEdit::textChanged, this, &SubmitScoreDialog::OnScoreChanged);
    for (QComboBox* list : {level_, state_})
        connect(list, &QComboBox::currentIndexChanged, this, [this] { UpdateSampleListing(); });
    connect(submit_, &QPushButton::clicked, this, &SubmitScoreDialog::Send);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void SubmitScoreDialog::Open(const std::vector<HighScoreRow>& rows) {
    // Filling the controls fires their change signals; the flag keeps UpdateSampleListing idle
    // until all are filled. The first listing is built in changeEvent once the dialog becomes
    // active.
    isLoading_ = true;

    for (const char* state : kStates)
        state_->addItem(QString::fromLatin1(state));
    state_->setCurrentIndex(0);
    for (int level = 1; level <= kLevelChoices; ++level)
        level_->addItem(QString::number(level));
    // No level is selected unless the offer names one.
    level_->setCurrentIndex(-1);
    comments_->clear();

    const SubmissionOffer offer = FirstEligibleOffer(rows);
    if (offer.Level)
        level_->setCurrentIndex(*offer.Level - 1);

    const auto read = [this](std::string_view key) {
        return ToQ(ReadSetting(store_, kHighScores, key, SettingDefault(key)));
    };
    homeTown_->setText(read(kHomeTownKey));
    country_->setText(read(kCountryKey));
    const int state = state_->findText(read(kStateKey), Qt::MatchExactly);
    // findText gives -1 for an unknown or empty stored state, and std::max turns that into index
    // 0, "None".
    state_->setCurrentIndex(std::max(state, 0));

    if (offer.Found) {
        name_->setText(ToQ(offer.Name));
        bestValidScore_ = offer.BestValidScore;
        score_->setText(ToQ(offer.ScoreText));
    } else {
        name_->clear();
        score_->setText(QStringLiteral("0"));
        QMessageBox::information(
            this, ProductTitle(),
            QCoreApplication::translate("HighScores", kNoValidScoresMessage.data()));
        // Without a valid score the dialog still opens, but it cannot submit.
        submit_->setEnabled(false);
    }

    isLoading_ = false;
}

void SubmitScoreDialog::Run() {
    CentreOverParent(this);
    exec();
}

void SubmitScoreDialog::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    // Rebuilds the listing whenever the dialog is activated again, for instance after a message
    // box closes.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        UpdateSampleListing();
}

bool SubmitScoreDialog::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn) {
        // Queued, so that the mouse press that brought the focus does not undo the selection.
        if (auto* box = qobject_cast<QLineEdit*>(watched))
            QMetaObject::invokeMethod(box, &QLineEdit::selectAll, Qt::QueuedConnection);
    }
    // Passes every event on, so focus still moves normally.
    return QDialog::eventFilter(watched, event);
}

void SubmitScoreDialog::OnScoreChanged(const QString& typed) {
    // The rewrite below changes the text again; that second change is already plain digits.
    if (rewritingScore_)
        return;
    // Reformats from what was typed and the last accepted text, so a rejected edit can fall back
    // to it.
    const QString shown = ToQ(ScoreBoxText(ToStd(typed), ToStd(acceptedScore_)));
    if (shown != typed) {
        const int cursor = score_->cursorPosition();
        // Counts commas before the cursor in the typed text only: cursor 6 after one comma moves
        // to 5, clamped to the new text's length.
        const auto commasBefore = typed.left(cursor).count(QLatin1Char(','));
        rewritingScore_ = true;
        score_->setText(shown);
        score_->setCursorPosition(
            std::clamp(cursor - static_cast<int>(commasBefore), 0, static_cast<int>(shown.size())));
        rewritingScore_ = false;
    }
    // Remembered for the next edit, even when no rewrite was needed.
    acceptedScore_ = shown;
    UpdateSampleListing();
}

void SubmitScoreDialog::UpdateSampleListing() {
    // Skipped during Open and while a warning waits, so no second warning can be queued.
    if (isLoading_ || warningPending_)
        return;
    const auto typed = ParseScoreText(ToStd(score_->text()));
    // A score above the best valid one is not listed; the queued warning resets it first.
    if (typed && *typed > bestValidScore_) {
        // Not from inside the score box's own change signal: the warning runs an event loop.
        warningPending_ = true;
        QMetaObject::invokeMethod(this, &SubmitScoreDialog::WarnScoreTooHigh, Qt::QueuedConnection);
        return;
    }
    // Score goes in as typed text, with its commas, not as the parsed number.
    const SubmissionForm form{ToStd(name_->text()),         ToStd(score_->text()),
                              ToStd(level_->currentText()), ToStd(homeTown_->text()),
                              ToStd(state_->currentText()), ToStd(country_->text())};
    sample_ = ToQ(SampleListing(form));
    sampleBox_->setPlainText(sample_);
    // setPlainText drops block formatting, so centring is reapplied to the whole document after
    // every refresh.
    QTextCursor all(sampleBox_->document());
    all.select(QTextCursor::Document);
    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignHCenter);
    all.mergeBlockFormat(centred);
}

void SubmitScoreDialog::WarnScoreTooHigh() {
    // Checked again because the score may have changed between queueing and running; if it is no
    // longer too high, the listing is just refreshed.
    const auto typed = ParseScoreText(ToStd(score_->text()));
    if (!typed || *typed <= bestValidScore_) {
        warningPending_ = false;
        UpdateSampleListing();
        return;
    }
    QMessageBox::warning(this, ProductTitle(), ToQ(ScoreTooHighMessage(bestValidScore_)));
    // Cleared before setText, so the change signal that follows can rebuild the sample.
    warningPending_ = false;
    score_->setText(QString::number(bestValidScore_)); // refreshes the sample
    score_->selectAll();
    score_->setFocus();
}

// Finds the first row whose parsed score equals the typed score and whose trimmed level text
// equals the selected level, and asks keptGame_ for that row's rank.
QString SubmitScoreDialog::SubmittedGame() const {
    if (!keptGame_)
        return {};
    const auto typed = ParseScoreText(ToStd(score_->text()));
    for (const HighScoreRow& row : rows_) {
        const auto score = ParseScoreText(row[ScoreColumn]);
        const QString level = ToQ(row[LevelColumn]).trimmed();
        // An unparsable typed score matches no row, since typed must hold a value.
        if (typed && score == typed && level == level_->currentText())
            return keptGame_(RankOfRow(row));
    }
    // Empty when no row matches; Send then attaches and mentions nothing.
    return {};
}

void SubmitScoreDialog::Send() {
    // A build's missing setting, not a failure of the player's mail: said as such, and the
    // dialog stays as it is.
    if (address_.isEmpty()) {
        QMessageBox::information(
            this, ProductTitle(),
            QCoreApplication::translate("SubmitScoreDialog", kNoSubmissionAddressMessage));
        return;
    }
    // Uses sample_, the last listing built, rather than rebuilding it here.
    const QString body =
        ToQ(SubmissionBody(ToStd(sample_), ToStd(WithMailLineBreaks(comments_->toPlainText()))));
    const QString subject = ToQ(SubmissionSubject());
    const QString game = SubmittedGame();
    // The desktop's mail hand-off stands in for a platform mail API: the player's own mail
    // program opens the message, so no account settings are needed here. xdg-email can attach
    // the game; it is given its arguments as a list, never a command line to interpret.
    const QString xdgEmail = QStandardPaths::findExecutable(QStringLiteral("xdg-email"));
    // True only if the mail program or URL was launched, not that any mail was sent.
    bool handedOff = false;
    QString sent = QCoreApplication::translate("HighScores", kSubmissionSentMessage.data());
    if (!xdgEmail.isEmpty()) {
        QStringList args;
        // The attachment is passed only when a kept game was found.
        if (!game.isEmpty())
            args << QStringLiteral("--attach") << game;
        args << QStringLiteral("--subject") << subject << QStringLiteral("--body") << body
             << address_;
        handedOff = QProcess::startDetached(xdgEmail, args);
    } else {
        const QuietLauncherWarnings quiet; // the message below says it if there is none
        handedOff = QDesktopServices::openUrl(MailtoUrl(address_, subject, body));
        // A mailto link cannot carry an attachment, so the player is told the recording's path
        // instead.
        if (!game.isEmpty())
            sent += QStringLiteral("\n\n") +
                    tr("The recording of the game was not attached (the desktop has no "
                       "xdg-email); it is %1.")
                        .arg(QDir::toNativeSeparators(game));
    }
    // On failure the dialog stays open and the location settings are left unsaved.
    if (!handedOff) {
        QMessageBox::critical(this, ProductTitle(), ToQ(SubmissionFailedMessage(ToStd(address_))));
        return;
    }
    QMessageBox::information(this, ProductTitle(), sent);
    // The player's home town, state and country are stored only after a hand-off, ready to
    // pre-fill the next submission.
    WriteSetting(store_, kHighScores, kHomeTownKey, ToStd(homeTown_->text()));
    WriteSetting(store_, kHighScores, kStateKey, ToStd(state_->currentText()));
    WriteSetting(store_, kHighScores, kCountryKey, ToStd(country_->text()));
    accept();
}

} // namespace quorvel
