#pragma once

#include <QByteArray>
#include <QIcon>
#include <QPixmap>

namespace forms {

// A picture held by an image control or a window: the bytes of one icon file.
class Picture {
public:
    Picture() = default;
    // One of the program's compiled-in icons, by name ("GlobeIcon").
    static Picture fromResource(const char *name);

    bool isNull() const { return bytes_.isEmpty(); }
    const QByteArray &bytes() const { return bytes_; }
    // The 32 by 32 image with the most colours, as an image control shows it.
    const QPixmap &pixmap() const { return pixmap_; }
    // Every image of the icon, for a window icon.
    QIcon icon() const;

private:
    QByteArray bytes_;
    QPixmap pixmap_;
};

} // namespace forms
