/*
 * Checks that CEnviadorCanal runs tasks in order on a thread that is not the caller's, and that
 * its destructor waits for the whole queue.
 */
#include "vbnucleo/canal/EnviadorCanal.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <mutex>
#include <thread>
#include <vector>

namespace {

TEST(EnviadorCanal, RunsTheTasksInTheirOrderOnAThreadOfItsOwn) {
    CEnviadorCanal enviador;
    std::mutex trava;
    std::vector<int> feitas;
    std::promise<std::thread::id> linha;
    enviador.Entrega([&] { linha.set_value(std::this_thread::get_id()); });
    for (int i = 0; i < 100; ++i) {
        enviador.Entrega([&, i] {
            std::lock_guard<std::mutex> guarda(trava);
            feitas.push_back(i);
        });
    }
    EXPECT_NE(linha.get_future().get(), std::this_thread::get_id());
    // This task is queued last, so once it signals, the hundred before it have run and feitas can
    // be read without the lock.
    std::promise<void> fim;
    enviador.Entrega([&] { fim.set_value(); });
    fim.get_future().wait();
    std::vector<int> esperadas(100);
    for (int i = 0; i < 100; ++i) esperadas[i] = i;
    EXPECT_EQ(feitas, esperadas);
}

TEST(EnviadorCanal, EveryTaskHandedIsRunBeforeItIsGone) {
    int feitas = 0;
    {
        CEnviadorCanal enviador;
        // The first holds the thread while the rest are handed.
        enviador.Entrega([] { std::this_thread::sleep_for(std::chrono::milliseconds(20)); });
        for (int i = 0; i < 10; ++i) enviador.Entrega([&feitas] { ++feitas; });
    }
    // A plain int is enough: one thread did every increment, and the destructor has joined it by
    // here.
    EXPECT_EQ(feitas, 10);
    CEnviadorCanal nunca;  // no task, no thread: gone at once
}

}  // namespace
