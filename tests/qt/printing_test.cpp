#include "platform/qt/printing.h"

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QPrinterInfo>
#include <QTemporaryDir>

#include "platform/ui/printer.h"

namespace ui::qt {
namespace {

struct AdvanceCase {
    const char* name;
    int heightTwips;
};

TEST(Printing, LineAdvanceIsTheFontsLineSpacingInTwips) {
    const AdvanceCase cases[] = {{"10 point", 200}, {"12 point", 240}, {"20 point", 400}};
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    for (const AdvanceCase& c : cases) {
        SCOPED_TRACE(c.name);
        const int advance = LineAdvanceTwips(printer, {c.heightTwips, true});
        EXPECT_GE(advance, c.heightTwips);
        EXPECT_LE(advance, c.heightTwips * 3 / 2);
    }
}

TEST(Printing, PrintsTheLinesOfAJobOnOnePage) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("page.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    const ui::PrintJob job{"RKW-Workpad",
                           {200, true},
                           {{{1440, 1440}, "Molmasse H2O = 18.01520"}, {{1440, 1680}, "Stöchiometrie"}}};
    EXPECT_EQ(PrintPageOn(printer, job), ui::PrintResult::Printed);
    EXPECT_EQ(printer.docName(), QStringLiteral("RKW-Workpad"));
    EXPECT_GT(QFileInfo(path).size(), 0);
}

TEST(Printing, WithoutADefaultPrinterNothingIsPrinted) {
    if (!QPrinterInfo::defaultPrinter().isNull()) GTEST_SKIP() << "this machine has a default printer";
    EXPECT_FALSE(ui::DefaultPrinterLineAdvance({200, true}).has_value());
    EXPECT_EQ(ui::PrintPage({"RKW-Workpad", {200, true}, {{{0, 0}, "x"}}}), ui::PrintResult::NoPrinter);
}

}  // namespace
}  // namespace ui::qt
