// Pictures of pages and dialogs built with the demo data and painted offscreen. With VAMORU_SCREENSHOTS set
// to a folder, each picture is also written there as masterdata_<name>.png (docs/screenshots/).
#pragma once

#include "tests/masterdata/MasterdataFixture.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QPixmap>
#include <QSize>

inline const QSize kPage(1100, 560);

class ScreenshotTest : public MasterdataTest {
protected:
    // Paints the widget at its size; fails when nothing was painted.
    void shoot(QWidget& w, const char* name, QSize size = {})
    {
        if (size.isValid()) w.resize(size);
        else w.adjustSize();
        w.show();
        QCoreApplication::processEvents();
        const QPixmap pix = w.grab();
        ASSERT_FALSE(pix.isNull()) << name;
        const QImage img = pix.toImage();
        EXPECT_GT(img.width(), 100) << name;
        const QString dir = qEnvironmentVariable("VAMORU_SCREENSHOTS");
        if (!dir.isEmpty()) {
            QDir().mkpath(dir);
            EXPECT_TRUE(pix.save(dir + QStringLiteral("/masterdata_%1.png").arg(QLatin1String(name)))) << name;
        }
        w.hide();
    }
};
