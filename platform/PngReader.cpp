#include "platform/PngReader.h"

#include <QImage>
#include <QImageReader>

namespace {

// Set while a handler below reads, so the reader it opens finds the built-in
// handler rather than this plugin again.
thread_local bool t_reading = false;

class BuiltInPngHandler final : public QImageIOHandler {
public:
    bool canRead() const override
    {
        static const QByteArray signature("\x89PNG\r\n\x1a\n", 8);
        if (!device() || device()->peek(signature.size()) != signature)
            return false;
        setFormat("png");
        return true;
    }

    bool read(QImage* image) override
    {
        t_reading = true;
        QImageReader reader(device(), "png");
        // Without this the reader would probe every plugin after all.
        reader.setAutoDetectImageFormat(false);
        const bool ok = reader.read(image);
        t_reading = false;
        return ok;
    }
};

} // namespace

QImageIOPlugin::Capabilities PngReader::capabilities(QIODevice* device,
                                                     const QByteArray& format) const
{
    Q_UNUSED(device);
    if (format == "png" && !t_reading)
        return CanRead;
    return {};
}

QImageIOHandler* PngReader::create(QIODevice* device, const QByteArray& format) const
{
    auto* handler = new BuiltInPngHandler;
    handler->setDevice(device);
    handler->setFormat(format);
    return handler;
}

// Compiled here, where QT_STATICPLUGIN is defined, not with the other moc output.
#include "moc_PngReader.cpp"
