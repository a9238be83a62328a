#include "toolkit/gtk/move_tracker.h"

#include <gtest/gtest.h>

namespace tk::gtk {
namespace {

TEST(MoveTracker, OwnAnswersAreNotAdopted) {
    MoveTracker t;
    // A drag: three requests in flight, answered in order.
    t.requested(10, 10);
    t.requested(20, 15);
    t.requested(30, 20);
    EXPECT_FALSE(t.reported(10, 10, true));
    EXPECT_FALSE(t.reported(20, 15, true));
    EXPECT_FALSE(t.reported(30, 20, true));
    EXPECT_TRUE(t.settled());
    // Later the window manager moves it on its own.
    EXPECT_TRUE(t.reported(100, 0, true));
}

TEST(MoveTracker, ManagerPlacementIsAdoptedOnceNothingIsInFlight) {
    MoveTracker t;
    t.requested(900, 530);
    // Placed elsewhere at map time: adopted.
    EXPECT_TRUE(t.reported(720, 0, true));

    // Each request of a drag constrained by the manager: only the last answer
    // counts, stale answers would throw the window back.
    t.requested(1000, 10);
    t.requested(1010, 20);
    EXPECT_FALSE(t.reported(990, 10, true));
    EXPECT_TRUE(t.reported(995, 20, true));
}

TEST(MoveTracker, TheServersOwnNoticesOnlyAnswerRequests) {
    MoveTracker t;
    // A window realized at (0, 0) while GTK still holds the stored position.
    t.requested(300, 200);
    EXPECT_FALSE(t.reported(0, 0, false));
    EXPECT_FALSE(t.settled());
    EXPECT_FALSE(t.reported(300, 200, false));
    EXPECT_TRUE(t.settled());
    EXPECT_FALSE(t.reported(10, 10, false));
    EXPECT_TRUE(t.reported(10, 10, true));
}

TEST(MoveTracker, SkippedAnswersDoNotHoldTheRestUp) {
    MoveTracker t;
    // X answers nothing for a move to where the window already is; a later
    // answer clears the older requests.
    t.requested(5, 5);
    t.requested(6, 6);
    EXPECT_FALSE(t.reported(6, 6, true));
    EXPECT_TRUE(t.settled());
    // A request repeated while in flight is one request.
    t.requested(7, 7);
    t.requested(7, 7);
    EXPECT_FALSE(t.reported(7, 7, true));
    EXPECT_TRUE(t.reported(8, 8, true));
    // Requests that are never answered are forgotten after a while.
    for (int i = 0; i < 100; ++i) t.requested(i, 0);
    for (int i = 0; i < 63; ++i) EXPECT_FALSE(t.reported(-1, -1, true));
    EXPECT_TRUE(t.reported(-1, -1, true));
}

}  // namespace
}  // namespace tk::gtk
