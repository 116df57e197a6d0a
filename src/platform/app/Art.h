#pragma once
// The window's own artwork, made by the build into data/ui/. A missing picture is drawn as a
// plain plate of the right size, so the layout never breaks.
#include <QPixmap>
#include <QSize>
#include <QString>

namespace ravel {

QPixmap loadArt(const QString& folder, const QString& name, QSize size);

} // namespace ravel
