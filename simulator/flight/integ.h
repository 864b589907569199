// integ.h -- integration of the user's aircraft's equations of motion over one sub-step.
#pragma once

// Advances rates, attitude, velocity and position by msc.prd from the accelerations the force
// build-up left in flt, then refreshes the air data, latitude and longitude, the magnetic
// variation and the trigonometric caches.
void integ_vx(void);

// The limits of a flight the model can fly, far beyond anything a real aircraft does: a design
// whose numbers make its forces run away leaves them within a frame or two, long before its values
// stop being numbers.
constexpr double FLIGHT_MAX_SPEED = 3000.0;      // m/s along each axis, about Mach 9
constexpr float FLIGHT_MAX_RATE = 3600.0f;       // deg/s about each axis, ten turns a second
constexpr double FLIGHT_MIN_HEIGHT = -2000.0;    // m, deeper than any land lies below the sea
constexpr double FLIGHT_MAX_HEIGHT = 100000.0;   // m, where space begins
constexpr double FLIGHT_MAX_REACH = 1.0e6;       // m beyond the edges of the loaded region

// 1 when the user's aircraft's state after a sub-step is one the model can fly on: every value of
// its motion, air data, forces and engine speeds a number, its speeds, rates, height and position
// within the limits above. 0 when the flight has run away.
int flight_within_limits(void);

// The sines and cosines of the attitude (flt.the, psi and phi[0]) into flt's caches.
void set_euler_caches(void);

// Magnetic variation (degrees, west positive) at a latitude and longitude, from the world table.
float mag_var_at(float lat, float lon);
