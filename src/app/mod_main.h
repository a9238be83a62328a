#pragma once

// The start-up unit: entry and the fixed start-up order.
namespace kelvara {

void Main();
void main_routine();
// What a loop ended from outside (a logout's signal) must still write.
void afterLoopEnded();
void initialiseGlobalVars();
void checkFirstTime();
void configureTimers();

}  // namespace kelvara
