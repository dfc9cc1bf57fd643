#include <vector>

#include <gtest/gtest.h>

#include "platform/host_place.h"

// Reports of the one window's place against the places asked for: which of
// them is the window manager's decision.
namespace {

struct CReportCase
{
    const char* name;
    std::vector<QPoint> asked;    // in order
    std::vector<QPoint> reports;  // in order, after all the asking
    std::vector<CHostPlace::CReport> said; // per report: what it was
    QPoint last;                  // where the window stands in the end
};

using R = CHostPlace::CReport;

const CReportCase kCases[] = {
    {"each move reported", {{10, 10}, {20, 10}}, {{10, 10}, {20, 10}}, {R::Ours, R::Ours}, {20, 10}},
    {"late reports of a flick back", {{10, 10}, {20, 10}, {10, 10}}, {{10, 10}, {20, 10}, {10, 10}},
     {R::Ours, R::Ours, R::Ours}, {10, 10}},
    {"a lost report", {{10, 10}, {20, 10}, {30, 10}}, {{30, 10}}, {R::Ours}, {30, 10}},
    {"placed elsewhere at the start", {{12, 49}}, {{14, 67}, {14, 67}}, {R::Unsure, R::Decision}, {14, 67}},
    {"held at the screen's top while moves were on their way", {{10, 5}, {10, -5}, {10, -15}},
     {{10, 5}, {10, 0}, {10, 0}}, {R::Ours, R::Decision, R::Decision}, {10, 0}},
};

class HostPlaceTest : public ::testing::TestWithParam<CReportCase>
{
};

TEST_P(HostPlaceTest, OnlyAReportOfNoPlaceOnItsWayOnceTheAskingStoppedIsADecision)
{
    const CReportCase& c = GetParam();
    CHostPlace place;
    for (const QPoint& p : c.asked)
        EXPECT_TRUE(place.Ask(p));
    for (size_t i = 0; i < c.reports.size(); ++i)
        EXPECT_EQ(place.Reported(c.reports[i]), c.said[i]) << "report " << i;
    EXPECT_EQ(place.Last(), c.last);
}

INSTANTIATE_TEST_SUITE_P(Reports, HostPlaceTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<CReportCase>& info) {
                             std::string name = info.param.name;
                             for (char& ch : name)
                                 if (!isalnum(static_cast<unsigned char>(ch)))
                                     ch = '_';
                             return name;
                         });

// A place asked for last is not asked again, nor one the window manager
// put the window at.
TEST(HostPlaceAskTest, AskingWhereTheWindowIsAsksNothing)
{
    CHostPlace place;
    EXPECT_TRUE(place.Ask(QPoint(0, 0)));
    EXPECT_FALSE(place.Ask(QPoint(0, 0)));
    EXPECT_TRUE(place.Ask(QPoint(1, 0)));
    EXPECT_EQ(place.Reported(QPoint(5, 5)), CHostPlace::CReport::Unsure);
    EXPECT_EQ(place.Reported(QPoint(5, 5)), CHostPlace::CReport::Decision);
    EXPECT_FALSE(place.Ask(QPoint(5, 5)));
    EXPECT_TRUE(place.Ask(QPoint(1, 0)));
}

} // namespace
