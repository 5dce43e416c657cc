// The joining itself, in a module of its own: qpdf and what it pulls in load only when
// pages are first joined, not with the program.
// qpdf 11 asks its users to say they are ready for its smart pointers to be std::shared_ptr.
#define POINTERHOLDER_TRANSITION 4
#include "platform/PdfJoin.h"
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

extern "C" Q_DECL_EXPORT bool glypharaJoinPdfs(const QStringList& inputs, const QString& output, QString* problem)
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
        if (QPDFPageDocumentHelper(check).getAllPages().size() != pages) {
            *problem = QCoreApplication::translate("PdfJoin", "the joined file does not hold every page");
            return false;
        }
        return true;
    } catch (const std::exception& error) {
        *problem = QString::fromLocal8Bit(error.what());
        return false;
    }
}
