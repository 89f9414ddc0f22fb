// SPDX-License-Identifier: GPL-3.0-or-later
// Whether every text of a window fits the box it is drawn in, at its own font: labels (wrapped
// or not), push buttons, check boxes, frame captions and the cells and headers of lists. What
// Qt would clip or elide is named with the room it needed and the room it had, so a test can
// show every misfit of a window at once, in any language the texts are given in.
#pragma once

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <QStyle>
#include <QStyleOption>
#include <QTreeWidget>

#include <climits>

namespace quorvel::test {

namespace textfit {

inline QString Describe(const QWidget* widget, const QString& text, QSize needed, QSize room) {
    return QStringLiteral("%1 \"%2\": needs %3 x %4, has %5 x %6")
        .arg(widget->objectName().isEmpty() ? QString::fromLatin1(widget->metaObject()->className())
                                            : widget->objectName(),
             text.left(40))
        .arg(needed.width())
        .arg(needed.height())
        .arg(room.width())
        .arg(room.height());
}

inline bool Fits(QSize needed, QSize room) {
    return needed.width() <= room.width() && needed.height() <= room.height();
}

// Where a label draws its text: inside its frame, margin and indent.
inline QRect LabelTextRect(const QLabel* label) {
    QRect r = label->contentsRect();
    const int m = label->margin();
    r.adjust(m, m, -m, -m);
    int indent = label->indent();
    if (indent < 0 && label->frameWidth() > 0)
        indent = label->fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2;
    if (indent > 0) {
        const Qt::Alignment a = label->alignment();
        if (a & Qt::AlignLeft)
            r.setLeft(r.left() + indent);
        if (a & Qt::AlignRight)
            r.setRight(r.right() - indent);
        if (a & Qt::AlignTop)
            r.setTop(r.top() + indent);
        if (a & Qt::AlignBottom)
            r.setBottom(r.bottom() - indent);
    }
    return r;
}

inline void CheckLabel(const QLabel* label, QStringList& misfits) {
    const QString text = label->text();
    if (text.isEmpty() || label->textFormat() == Qt::RichText)
        return;
    const QRect room = LabelTextRect(label);
    int flags = static_cast<int>(label->alignment());
    if (label->wordWrap())
        flags |= Qt::TextWordWrap;
    if (label->buddy())
        flags |= Qt::TextShowMnemonic;
    const QFontMetrics metrics(label->font());
    // A wrapped text may take all the height it likes, to show how much it needs.
    const QRect free(0, 0, room.width(), label->wordWrap() ? INT_MAX / 2 : room.height());
    const QSize needed = metrics.boundingRect(free, flags, text).size();
    if (!Fits(needed, room.size()))
        misfits << Describe(label, text, needed, room.size());
}

// The caption of a push button or a check box, mnemonic marks taken out.
inline void CheckButton(const QAbstractButton* button, QStringList& misfits) {
    const QString text = button->text();
    if (text.isEmpty())
        return;
    QStyle* style = button->style();
    QRect room;
    if (const auto* push = qobject_cast<const QPushButton*>(button)) {
        QStyleOptionButton option;
        option.initFrom(push);
        option.text = text;
        if (push->isDefault())
            option.features |= QStyleOptionButton::DefaultButton;
        room = style->subElementRect(QStyle::SE_PushButtonContents, &option, push);
    } else if (const auto* box = qobject_cast<const QCheckBox*>(button)) {
        QStyleOptionButton option;
        option.initFrom(box);
        option.text = text;
        room = style->subElementRect(QStyle::SE_CheckBoxContents, &option, box);
    } else {
        return;
    }
    const QFontMetrics metrics(button->font());
    const QSize needed = metrics.boundingRect(room, Qt::TextShowMnemonic, text).size();
    if (!Fits(needed, room.size()))
        misfits << Describe(button, text, needed, room.size());
}

inline void CheckFrame(const QGroupBox* frame, QStringList& misfits) {
    if (frame->title().isEmpty())
        return;
    QStyleOptionGroupBox option;
    option.initFrom(frame);
    option.text = frame->title();
    option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
    const QRect full = frame->rect();
    const QFontMetrics metrics(frame->font());
    const QSize needed = metrics.boundingRect(full, Qt::TextShowMnemonic, frame->title()).size();
    // The caption may run across the frame's whole width, less the frame's corners.
    const QSize room(full.width() - 2 * frame->style()->pixelMetric(QStyle::PM_DefaultFrameWidth),
                     full.height());
    if (!Fits(needed, room))
        misfits << Describe(frame, frame->title(), needed, room);
}

// Every cell of every row and every header of a list: a cell's text must fit its column
// between the margins the style keeps on either side, or the view elides it.
inline void CheckList(const QTreeWidget* list, QStringList& misfits) {
    const int margin = list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1;
    for (int c = 0; c < list->columnCount(); ++c) {
        const int width = list->columnWidth(c);
        const QHeaderView* header = list->header();
        if (!header->isHidden()) {
            const QString title = list->headerItem()->text(c);
            const QFontMetrics metrics(header->font());
            const int headerMargin =
                header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
            const QSize needed(metrics.horizontalAdvance(title) + 2 * headerMargin,
                               metrics.height());
            const QSize room(header->sectionSize(c), header->height());
            if (!Fits(needed, room))
                misfits << Describe(header, title, needed, room);
        }
        for (int row = 0; row < list->topLevelItemCount(); ++row) {
            const QTreeWidgetItem* item = list->topLevelItem(row);
            const QString text = item->text(c);
            // A cell without a font of its own is drawn in the list's.
            const QVariant font = item->data(c, Qt::FontRole);
            const QFontMetrics metrics(font.isValid() ? font.value<QFont>() : list->font());
            const int needed = metrics.horizontalAdvance(text) + 2 * margin;
            if (needed > width)
                misfits << Describe(list, text, QSize(needed, metrics.height()),
                                    QSize(width, metrics.height()));
        }
    }
}

} // namespace textfit

// The texts of `window` and of every widget in it that do not fit their boxes. Widgets that
// are hidden (inside the window) are skipped: they are laid out when shown.
inline QStringList TextsThatDoNotFit(QWidget* window) {
    QStringList misfits;
    QList<QWidget*> widgets = window->findChildren<QWidget*>();
    widgets.prepend(window);
    for (const QWidget* widget : widgets) {
        if (widget != window && !widget->isVisibleTo(window))
            continue;
        if (const auto* label = qobject_cast<const QLabel*>(widget))
            textfit::CheckLabel(label, misfits);
        else if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
            textfit::CheckButton(button, misfits);
        else if (const auto* frame = qobject_cast<const QGroupBox*>(widget))
            textfit::CheckFrame(frame, misfits);
        else if (const auto* list = qobject_cast<const QTreeWidget*>(widget))
            textfit::CheckList(list, misfits);
    }
    return misfits;
}

} // namespace quorvel::test
