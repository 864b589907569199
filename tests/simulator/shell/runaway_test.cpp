// runaway_test.cpp -- designs whose numbers make the flight run away, flown through the frame
// driver from a runway start: the flight ends within a few frames of the runaway, before anything
// that is no number reaches the recorded path, the output file or the preferences; one notice
// names the file; the trainer takes its place at the runway start and flies on. Every bundled
// aircraft, at full throttle for a minute from its runway start, never trips the watch.
#include "flight_world.h"
#include "fltframe.h"
#include "hl_design.h"
#include "hl_file.h"
#include "hl_mnw.h"
#include "hl_plane.h"
#include "hl_prefs.h"
#include "hl_wind.h"
#include "initpln.h"
#include "integ.h"
#include "output.h"
#include "prefs.h"

#include <kvtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace {

constexpr float GROUND = 250.0f;   // m, the flat region's height
constexpr float PRD = 0.05f;       // s, the frame period

// The harness's flat region with a runway in its middle, the start the program makes from it,
// and the driver, the output file and the recorded path fresh.
class Runaway : public ::testing::Test {
protected:
    TempDir dir;
    std::string out_path;

    void start(const char* acf)
    {
        ASSERT_EQ(flight_world(acf, GROUND, PRD), 1);
        apt_wrl_max = rwy_wrl_max = -1;
        add_airport("KTST", GROUND, {{90, 1500, 1000000, 9, 34.0f, -116.5f}});
        msc.loc_apt_wrl = msc.loc_rwy_wrl = 0;
        set_fltvars(START_RUNWAY, START_TAKEOFF);
        // The wind the start airport's report gave the program: 10 kt across the runway, stronger
        // aloft, with a little shear and turbulence.
        atm.wnddir1 = atm.wnddir2 = 270.0f;
        atm.wndspd1 = 10.0f;
        atm.wndspd2 = 20.0f;
        atm.shrdir1 = 20.0f;
        atm.shrspd1 = 10.0f;
        atm.trblnc1 = atm.trblnc2 = 3.0f;
        reset_flight_driver();
        mnw.time_elapsed = 0.0f;
        clear_recorded_alerts();
    }
    void SetUp() override
    {
        out_path = dir.str() + "/Kestrova.out";
        if (trk.is_open()) trk.close();
        trk.clear();
        trk.open(out_path, std::ios::out | std::ios::trunc);
    }
    void TearDown() override
    {
        if (trk.is_open()) trk.close();
        trk.clear();
    }

    // A frame of the driver with the pilot's hands off the throttles, or holding them at `throttle`.
    static void frame(float throttle = -1.0f)
    {
        if (throttle >= 0.0f)
            for (int e = 0; e < 4; e++) flt.throrqst[e] = throttle;
        mnw.time_elapsed += PRD;
        update_flight();
    }
};

std::string trainer_path(void) { return fh_bundled(FH_TRAINER); }

// Opens an aircraft file as the File menu does.
void open_aircraft_file(const std::string& path)
{
    std::snprintf(pln[0].C_path, STR_LEN, "%s", path.c_str());
    std::snprintf(pln[0].C_file, STR_LEN, "%s", std::filesystem::path(path).filename().c_str());
    ASSERT_EQ(load_plane(0), 1);
    set_fltvars(START_RUNWAY, START_TAKEOFF);
}

bool has_no_number(const std::string& text)
{
    for (const char* k : {"nan", "NAN", "inf", "INF"})
        if (text.find(k) != std::string::npos) return true;
    return false;
}

// Beyond anything the trainer does, though still numbers: the runaway has begun.
bool running_away(void)
{
    return !(std::fabs(flt.v[0]) < 150.0f && std::fabs(flt.P) < 500.0f && std::fabs(flt.Q) < 500.0f &&
             std::fabs(flt.R) < 500.0f && flt.Y[0] - env.localh_cg < 3000.0);
}

TEST_F(Runaway, ADesignThatRunsAwayIsEndedTheTrainerFliesOnAndNothingOfItIsKept)
{
    struct Case {
        const char* name;
        void (*edit)(planestruct&);   // the change, as Hullwright's field makes it
        float throttle;
        int brake;                    // the parking brake stays set
        float seconds;                // the longest the runaway may take to begin
    };
    const Case cases[] = {
        // Wing 1's tip chord: the right wing's field, the left wing copied from it.
        {"tip chord 999.9", [](planestruct& p) { p.Ctip[5] = 999.9f; copy_foil(&p, 5, 4); }, -1.0f, 1, 12.0f},
        {"max power 99999", [](planestruct& p) { p.pmax = 99999.0f; }, -1.0f, 1, 12.0f},
        {"semi-length 999.9", [](planestruct& p) { p.semilen[5] = 999.9f; copy_foil(&p, 5, 4); }, 1.0f, 0, 60.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        start(FH_TRAINER);
        // The design, saved under a name of its own.
        const std::string acf = dir.str() + "/" + c.name + ".acf";
        ASSERT_EQ(read_plane(1, trainer_path().c_str()), 1);
        c.edit(pln[1]);
        ASSERT_EQ(write_plane(1, acf.c_str()), 1);
        std::memset(&pln[1], 0, sizeof pln[1]);
        for (int i = 0; i < OUT_ITEMS; i++) set.Bdsk[i] = 1;
        set_rlt_grf_choices();

        // The trainer flies a while, then the design is opened from the File menu.
        for (int k = 0; k < 40; k++) frame();
        open_aircraft_file(acf);
        if (!c.brake) set.parkbrake = 0.0f;
        int began = -1, frames = 0;
        const int most = (int)(c.seconds / PRD);
        for (; frames < most && flight_driver_stats().runaways == 0; frames++) {
            if (began < 0 && running_away()) began = frames;
            frame(c.throttle);
        }
        ASSERT_EQ(flight_driver_stats().runaways, 1) << "no runaway in " << c.seconds << " s";
        // Caught within a frame or two of leaving what the trainer does, however it began.
        if (began >= 0) EXPECT_LE(frames - began, 3);

        // One notice, naming the file.
        ASSERT_EQ(recorded_alerts().size(), 1u);
        EXPECT_EQ(recorded_alerts()[0].code, ALERT_NOTICE);
        EXPECT_EQ(recorded_alerts()[0].l2, acf);
        EXPECT_EQ(recorded_alerts()[0].l4, "You are flying the Cessna 172 Skyhawk instead.");

        // The trainer flown before it stands at the runway start, as a newly opened aircraft does.
        EXPECT_STREQ(pln[0].C_path, trainer_path().c_str());
        EXPECT_STREQ(pln[0].C_file, "Cessna 172 Skyhawk.acf");
        EXPECT_NEAR(flt.psi[0], 90.0f, 0.01f);
        EXPECT_NEAR(flt.Y[0], GROUND + pln[0].h_eqlbm, 0.01);
        EXPECT_EQ(flt.v[0], 0.0f);

        // Nothing of the runaway was kept: the path, the output file and the preferences hold numbers.
        for (int i = 0; i < PATH_POINTS; i++)
            if (pat.inited[i])
                for (int k = 0; k < 7; k++) ASSERT_TRUE(std::isfinite(pat.xyztppt[i][k])) << "path point " << i;
        trk.flush();
        const std::string out = read_file(out_path);
        EXPECT_GT(out.size(), 1000u);
        EXPECT_FALSE(has_no_number(out));
        const std::string prf = dir.str() + "/Kestrova 4.prf";
        ASSERT_EQ(dump_prefs(prf.c_str(), FILE_KIND_PREFS), 1);
        const std::string prefs = read_file(prf);
        EXPECT_FALSE(has_no_number(prefs));
        EXPECT_NE(prefs.find("\n" + trainer_path() + "\n"), std::string::npos);

        // The trainer flies normally: at rest on its brakes, then its take-off roll.
        for (int k = 0; k < 100; k++) frame();
        EXPECT_NEAR(flt.Y[0] - env.localh_cg, pln[0].h_eqlbm, 0.15);
        EXPECT_LT(flt.v[0], 0.2f);
        set.parkbrake = 0.0f;
        for (int k = 0; k < 300; k++) frame(1.0f);
        EXPECT_EQ(flight_driver_stats().runaways, 1);
        EXPECT_GT(flt.vind, 40.0f);
        EXPECT_TRUE(fh_state_finite());
        EXPECT_EQ(recorded_alerts().size(), 1u);
    }
}

// Every aircraft the program ships, a minute at full throttle from its runway start.
TEST_F(Runaway, NoBundledAircraftTripsTheWatch)
{
    std::vector<std::string> planes;
    const std::filesystem::path program = fh_bundled("");
    for (const auto& e : std::filesystem::recursive_directory_iterator(program / "planes"))
        if (e.path().extension() == ".acf") planes.push_back(e.path().lexically_relative(program).string());
    ASSERT_GE(planes.size(), 7u);
    for (const std::string& acf : planes) {
        SCOPED_TRACE(acf);
        start(acf.c_str());
        set.parkbrake = 0.0f;
        double fastest = 0.0, turn = 0.0;
        for (int k = 0; k < (int)(60.0f / PRD); k++) {
            frame(1.0f);
            fastest = std::fmax(fastest, std::fmax(std::fabs(flt.vX), std::fmax(std::fabs(flt.vY), std::fabs(flt.vZ))));
            turn = std::fmax(turn, std::fmax(std::fabs(flt.P), std::fmax(std::fabs(flt.Q), std::fabs(flt.R))));
        }
        EXPECT_EQ(flight_driver_stats().runaways, 0);
        // Far from the limits: a tenth of them at most.
        EXPECT_LT(fastest, 0.1 * FLIGHT_MAX_SPEED);
        EXPECT_LT(turn, 0.1 * FLIGHT_MAX_RATE);
        EXPECT_TRUE(recorded_alerts().empty());
        EXPECT_TRUE(fh_state_finite());
    }
}

}  // namespace
