#include "RadioGroup.h"

#include <QRadioButton>

TRadioGroup::TRadioGroup(QWidget* parent, const char* name, const QString& caption,
                         const QStringList& items, int columns, QRect geometry)
    : QGroupBox(caption, parent) {
  setObjectName(QLatin1String(name));
  setGeometry(geometry);
  for (const QString& item : items) {
    auto* button = new QRadioButton(item, this);
    button->setObjectName(objectName() + QLatin1String("Item") + QString::number(buttons_.size()));
    group_.addButton(button, static_cast<int>(buttons_.size()));
    buttons_.append(button);
  }
  ArrangeButtons(columns);
  SetItemIndex(0);
}

int TRadioGroup::ItemIndex() const { return group_.checkedId(); }

void TRadioGroup::SetItemIndex(int index) { buttons_.at(index)->setChecked(true); }

void TRadioGroup::ArrangeButtons(int columns) {
  // The buttons share the room inside the frame, below the caption, in equal
  // cells filled column by column.
  const QRect room = contentsRect();
  const int rows = static_cast<int>((buttons_.size() + columns - 1) / columns);
  const int columnWidth = room.width() / columns;
  const int rowHeight = room.height() / rows;
  for (int i = 0; i < buttons_.size(); ++i) {
    const int column = i / rows;
    const int row = i % rows;
    buttons_[i]->setGeometry(room.left() + column * columnWidth, room.top() + row * rowHeight,
                             columnWidth, rowHeight);
  }
}
