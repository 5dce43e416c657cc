// qpdf 11 asks its users to say they are ready for its smart pointers to be std::shared_ptr.
#define POINTERHOLDER_TRANSITION 4
#include "platform/PdfJoin.h"
#include "platform/PlatformError.h"
#include <QCoreApplication>
#include <QFile>
#include <memory>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFWriter.hh>
#include <vector>

namespace {
// The joined file says what made it, as its parts do: their document information goes with it.
void keepDocumentInfo(QPDF& joined, QPDF& source)
{
    QPDFObjectHandle info = source.getTrailer().getKey("/Info");
    if (info.isDictionary() && info.isIndirect())
        joined.getTrailer().replaceKey("/Info", joined.copyForeignObject(info));
}
}

void joinPdfs(const QStringList& inputs, const QString& output)
{
    const QByteArray target = QFile::encodeName(output);
    try {
        QPDF joined;
        joined.emptyPDF();
        QPDFPageDocumentHelper joinedPages(joined);
        // The inputs' objects are copied as the joined file is written, so they stay open until then.
        std::vector<std::unique_ptr<QPDF>> sources;
        size_t pages = 0;
        for (const QString& input : inputs) {
            auto source = std::make_unique<QPDF>();
            source->processFile(QFile::encodeName(input).constData());
            if (sources.empty())
                keepDocumentInfo(joined, *source);
            for (QPDFPageObjectHelper& page : QPDFPageDocumentHelper(*source).getAllPages()) {
                joinedPages.addPage(page, false);
                ++pages;
            }
            sources.push_back(std::move(source));
        }
        QPDFWriter writer(joined, target.constData());
        writer.setCompressStreams(true);
        writer.write();
        // A reader must be able to open what is delivered.
        QPDF check;
        check.processFile(target.constData());
        if (QPDFPageDocumentHelper(check).getAllPages().size() != pages)
            throw PlatformError(QCoreApplication::translate("PdfJoin", "the joined file does not hold every page"));

    } catch (const std::exception& error) {
        throw PlatformError(QString::fromLocal8Bit(error.what()));
    }
}
