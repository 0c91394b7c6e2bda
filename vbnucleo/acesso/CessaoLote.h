#pragma once
// A batch of coupons read for a peer holds the server, which runs one call
// at a time, for its whole read. Large batches keep a walk's calls few; while
// other calls wait for the server, a batch ends sooner: after the coupon that
// brings it past kMinimoComEspera, once OutrasEsperam says so, and the peer
// asks again for the rest. The server says what OutrasEsperam answers for
// the batch it runs on a thread (CCessao); elsewhere nothing waits.

#include <cstdint>

namespace cessao_lote {

inline constexpr uint64_t kMinimoComEspera = 32u << 10;

// True when calls other than batch reads wait for the server.
bool OutrasEsperam();

// Whether a batch that has read bytes, of a budget of limite, ends here.
inline bool Encerra(uint64_t bytes, uint64_t limite) {
    return bytes >= limite || (bytes >= kMinimoComEspera && OutrasEsperam());
}

// What OutrasEsperam answers on this thread while it lives.
class CCessao {
public:
    using Funcao = bool (*)();
    explicit CCessao(Funcao funcao);
    ~CCessao();
    CCessao(const CCessao&) = delete;
    CCessao& operator=(const CCessao&) = delete;

private:
    Funcao m_anterior;
};

}  // namespace cessao_lote
