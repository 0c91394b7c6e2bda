#pragma once
// A batch of coupons read for a peer runs under the lock the server takes
// for every call of its sessions. Between two coupons the read asks
// EntreCupons, which lets the calls waiting for that lock go first, so that
// a large batch holds up a short call of another session for no more than
// one coupon's read. The server says what EntreCupons does, for the batch it
// runs on a thread (CCessao); elsewhere it does nothing.

namespace cessao_lote {

// True when other calls went first: records the caller keeps (read windows
// of files) may have been changed meanwhile.
bool EntreCupons();

// What EntreCupons does on this thread while it lives.
class CCessao {
public:
    using Funcao = bool (*)(void* dono);
    CCessao(Funcao funcao, void* dono);
    ~CCessao();
    CCessao(const CCessao&) = delete;
    CCessao& operator=(const CCessao&) = delete;

private:
    Funcao m_funcaoAnterior;
    void* m_donoAnterior;
};

}  // namespace cessao_lote
