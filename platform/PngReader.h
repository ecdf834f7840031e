#pragma once

#include <QImageIOPlugin>

// Reads PNG files with Qt's own PNG reader, and nothing else.
//
// Given a file named *.png, Qt's image reader first asks every image format
// plugin whether it reads "png", which loads them all (GIF, ICO, JPEG, SVG
// and their libraries: about a megabyte and several milliseconds) the first
// time the style draws one of its pixmaps, at every start. This plugin,
// compiled into the program, claims the suffix and hands the file straight
// to the built-in reader. It cannot write; writing finds its handler as before.
class PngReader final : public QImageIOPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.qt-project.Qt.QImageIOHandlerFactoryInterface" FILE "PngReader.json")
public:
    Capabilities capabilities(QIODevice* device, const QByteArray& format) const override;
    QImageIOHandler* create(QIODevice* device, const QByteArray& format) const override;
};
