#pragma once

// The start-up unit: entry and the fixed start-up order.
namespace kelvara {

void Main();
void main_routine();
void initialiseGlobalVars();
void checkFirstTime();
void configureTimers();

}  // namespace kelvara
