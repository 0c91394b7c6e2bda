#pragma once
// A watchdog for a test process: still running past its time, it writes the
// running test's name and the call stack of each of its threads to stderr
// and aborts, so that a hung test says where it hung instead of ending as a
// silent time-out of the test runner.

#include <condition_variable>
#include <mutex>
#include <thread>

class VigiaTeste {
public:
    // Watches for `segundos` seconds from now; 0 or less watches nothing.
    explicit VigiaTeste(int segundos);
    // Stops watching (at once, whatever time is left).
    ~VigiaTeste();
    VigiaTeste(const VigiaTeste&) = delete;
    VigiaTeste& operator=(const VigiaTeste&) = delete;

    // The seconds in VB_PRAZO_TESTE (set by the test script a little under
    // the runner's time-out); 0 when unset or not a positive number.
    static int PrazoDoAmbiente();

private:
    void Vigia(int segundos);

    std::mutex trava_;
    std::condition_variable fim_;
    bool encerrado_ = false;
    std::thread linha_;
};
