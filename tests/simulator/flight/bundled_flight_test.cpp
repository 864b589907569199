// bundled_flight_test.cpp -- the bundled aircraft flown in the windowless harness: each rests where
// its start puts it and flies a minute at full throttle within the model's limits, the trainer
// meets its handbook's cruise and stall figures, the jet passes Mach 1 in a dive, the helicopter's
// rotor lifts it, the floatplane leaves the water and the glider glides far.
#include "flight_harness.h"
#include "hl_types.h"
#include "test_pilot.h"

#include <kvtest.h>

#include <cmath>

namespace {

constexpr float LB = 0.45359237f;

void load(const char* rel, int water = 0)
{
    fh_world_options opt;
    opt.water = water;
    fh_world(opt);
    ASSERT_EQ(fh_load(fh_bundled(rel)), 1) << rel;
}

}  // namespace

TEST(BundledFlight, EveryAircraftRestsWhereItsStartPutsIt)
{
    struct Case {
        const char* rel;
        int water;
    };
    const Case cases[] = {
        {FH_TRAINER, 0},
        {"planes/System Planes (don't move)/Husky/Husky.acf", 0},
        {"planes/System Planes (don't move)/B-52H Stratofortress/B-52H Stratofortress.acf", 0},
        {FH_GLIDER, 0},
        {FH_HELI, 0},
        {FH_JET, 0},
        {FH_FLOATPLANE, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rel);
        clear_recorded_alerts();
        load(c.rel, c.water);
        EXPECT_TRUE(recorded_alerts().empty()) << "loading raised: " << recorded_alerts()[0].l1;
        fh_start_ground(90.0f);
        set_throttle(0.0f);
        TestPilot pilot;
        ASSERT_TRUE(fly_checked(pilot, 10.0f));
        EXPECT_TRUE(flt.onground);
        // The gear springs are set for the maximum weight; the start's lighter load sits a little higher.
        EXPECT_NEAR(fh_height(), pln[0].h_eqlbm, 0.15f);
        EXPECT_NEAR(flt.the[0], pln[0].the_eqlbm, 1.5f);
        EXPECT_NEAR(flt.phi[0], 0.0f, 1.0f);
        EXPECT_LT(flt.v[0], c.water ? 2.0f : 0.2f);  // afloat, only the idling propeller moves it
        // A minute at full throttle, brakes off and hands off the stick, within the model's limits.
        fh_controls full;
        full.throttle = 1.0f;
        fh_set_controls(full);
        EXPECT_TRUE(fly_checked(pilot, 60.0f));
    }
}

// Handbook, section 1: 122 KTAS cruising at 8,000 ft, where full throttle gives about 75 % power.
TEST(BundledFlight, TrainerCruisesAtItsHandbookSpeed)
{
    load(FH_TRAINER);
    const float h = 8000.0f * 0.3048f;
    fh_start_air(h, 55.0f, 0.0f);
    TestPilot pilot = altitude_pilot(h);
    set_throttle(1.0f);
    ASSERT_TRUE(fly_checked(pilot, 150.0f));
    EXPECT_LT(std::fabs(flt.vY), 0.3);
    float power = flt.power[0] / pln[0].pmax;   // both in watts once loaded
    EXPECT_NEAR(power, 0.75f, 0.08f);
    EXPECT_NEAR(flt.av * con.msctokts, 122.0f, 0.12f * 122.0f);
}

// Handbook, section 5: flaps up, power off, 51 KCAS at 2,450 lb; the stall speed goes with the
// square root of the weight, and the harness starts lighter.
TEST(BundledFlight, TrainerStallsAtItsHandbookSpeed)
{
    load(FH_TRAINER);
    fh_start_air(1500.0f, 35.0f, 0.0f);
    TestPilot pilot = speed_pilot(35.0f);
    set_throttle(0.0f);
    ASSERT_TRUE(fly_checked(pilot, 20.0f));
    float stalled_at = -1.0f;
    ASSERT_TRUE(slow_to_stall(pilot, 60.0f, [] {}, [&] {
        if (flt.stalled[4] || flt.stalled[5]) stalled_at = eas_kt();
        return stalled_at >= 0.0f;
    }));
    ASSERT_GT(stalled_at, 0.0f) << "never stalled";
    float expected = 51.0f * std::sqrt(flt.m_total / (2450.0f * LB));
    EXPECT_NEAR(stalled_at, expected, 0.10f * expected);
}

TEST(BundledFlight, JetPassesMachOneInADive)
{
    load(FH_JET);
    fh_start_air(10000.0f, 220.0f, 0.0f);
    TestPilot pilot;
    pilot.hold_pitch = true;
    pilot.pitch_deg = -30.0f;
    pilot.hold_bank = true;
    fh_controls c = fh_get_controls();
    c.throttle = 1.0f;
    fh_set_controls(c);
    float top = 0.0f;
    for (int s = 0; s < 60 && fh_height() > 3000.0f; s++) {
        ASSERT_TRUE(fly_checked(pilot, 1.0f));
        top = std::fmax(top, flt.machno);
    }
    EXPECT_GT(top, 1.05f);
    EXPECT_LT(top, 2.0f);
}

TEST(BundledFlight, HelicopterRotorLiftsItAtMidCollectiveOnly)
{
    load(FH_HELI);
    fh_start_ground(0.0f);
    TestPilot pilot;
    fh_controls c = fh_get_controls();
    c.throttle = 1.0f;   // the harness holds the lever; the governor's own request is overridden
    c.collective = 0.1f;
    fh_set_controls(c);
    ASSERT_TRUE(fly_checked(pilot, 4.0f));
    EXPECT_TRUE(flt.onground);
    EXPECT_NEAR(fh_height(), pln[0].h_eqlbm, 0.15f);
    EXPECT_LT(flt.thrust[0], flt.m_total * atm.g);

    c.collective = 0.6f;
    fh_set_controls(c);
    ASSERT_TRUE(fly_checked(pilot, 3.0f));
    EXPECT_FALSE(flt.onground);
    EXPECT_GT(fh_height(), pln[0].h_eqlbm + 2.0f);
    EXPECT_GT(flt.vY, 0.5);
}

TEST(BundledFlight, FloatplaneLeavesTheWater)
{
    load(FH_FLOATPLANE, 1);
    fh_start_ground(0.0f);
    TestPilot pilot;
    pilot.hold_bank = true;
    ASSERT_TRUE(fly_checked(pilot, 3.0f));
    EXPECT_TRUE(flt.onground);
    fh_controls c = fh_get_controls();
    c.throttle = 1.0f;
    c.flap = 0.3f;
    fh_set_controls(c);
    pilot.hold_pitch = true;
    pilot.pitch_deg = 4.0f;
    float t = 0.0f;
    while (t < 60.0f && !(fh_height() > 5.0f && !flt.onground)) {
        ASSERT_TRUE(fly_checked(pilot, 0.5f));
        t += 0.5f;
    }
    EXPECT_LT(t, 60.0f) << "still on the water at " << flt.av * con.msctokts << " kt";
    EXPECT_GT(flt.av, 0.9f * msc.est_Vs * 0.8f);
}

// Flight manual: best glide 34 to 1. The flight model's span efficiency falls with aspect ratio, so
// this aspect-ratio-18 wing keeps a little less, but far more than any powered aircraft here.
TEST(BundledFlight, GliderGlidesFar)
{
    load(FH_GLIDER);
    fh_start_air(2500.0f, 31.0f, 0.0f);
    TestPilot pilot = speed_pilot(31.0f);
    ASSERT_TRUE(fly_checked(pilot, 60.0f));
    double ld = 0.0;
    ASSERT_TRUE(glide_ratio(pilot, 20.0f, &ld));
    EXPECT_GT(ld, 22.0);
    EXPECT_LT(ld, 40.0);
}
