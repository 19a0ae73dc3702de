#pragma once

#include <algorithm>
#include <cstddef>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

namespace tessaly {

// Works through the files of a set on every core: job(state, index) runs for
// index 0 to count - 1, each worker with a state of its own that
// makeState() gives it (a reader, an encoder) and taking the lowest index
// not yet taken. Once a job fails (returns false), no later index starts,
// while every earlier one runs to its end: the first failure in file order
// is found as one thread going through the files in order would find it.
// The workers are new threads of the calling one, so they act with its
// file-system identity. Jobs must not throw.
template <typename MakeState, typename Job>
void forEachFileInOrder(std::size_t count, const MakeState &makeState, const Job &job)
{
    std::mutex mutex;
    std::size_t next = 0;
    std::size_t firstFailure = count;
    const auto work = [&] {
        auto state = makeState();
        for (;;) {
            std::size_t index;
            {
                const std::lock_guard lock(mutex);
                if (next >= count || next > firstFailure)
                    return;
                index = next++;
            }
            if (!job(state, index)) {
                const std::lock_guard lock(mutex);
                firstFailure = std::min(firstFailure, index);
            }
        }
    };
    const std::size_t workers = std::min<std::size_t>(std::max(1u, std::thread::hardware_concurrency()), count);
    std::vector<std::thread> threads;
    struct Join {
        std::vector<std::thread> &threads;
        ~Join()
        {
            for (std::thread &thread : threads)
                thread.join();
        }
    } join{threads};
    for (std::size_t i = 1; i < workers; ++i) {
        try {
            threads.emplace_back([&work] {
                try {
                    work();
                } catch (...) {
                    // A worker that cannot set itself up leaves its share to the others.
                }
            });
        } catch (const std::system_error &) {
            break;  // fewer threads than cores: the others share the work
        }
    }
    if (count > 0)
        work();
}

}  // namespace tessaly
