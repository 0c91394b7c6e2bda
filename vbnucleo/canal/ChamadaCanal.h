#pragma once
// CChamadaCanal: a call of the server channel sent now and waited for later,
// so that the caller works while the server answers. The answer lands in the
// message the call was started with, which must outlive the call; the call
// is waited for at the latest by its destructor, never cancelled, so that
// what the server does for it is done before what the caller sends next.

#include <memory>

namespace grpc {
class ClientContext;
}
namespace vbcanal {
class Quadro;
}

class CChamadaCanal {
public:
    // A call already over, with the transport's status.
    explicit CChamadaCanal(long status);
    CChamadaCanal();
    ~CChamadaCanal();
    CChamadaCanal(const CChamadaCanal&) = delete;
    CChamadaCanal& operator=(const CChamadaCanal&) = delete;

    // Waits for the answer: the transport's status, 0 when an answer came.
    long Espera();

    // For the channel that starts it: the call's context and request, that
    // it is handed to the transport now, and its end (from the transport's
    // thread). One never handed over is not waited for.
    grpc::ClientContext& Contexto();
    vbcanal::Quadro& Pedido();
    void Parte();
    void Termina(long status);

private:
    struct Estado;
    std::unique_ptr<Estado> m_estado;
};
