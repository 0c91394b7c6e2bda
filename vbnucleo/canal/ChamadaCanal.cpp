/*
 * Keeps a call's context, request and outcome on the heap, at a fixed address while the transport
 * uses them. The starter fills the request, calls Parte and hands the call over; Termina later
 * stores the status and wakes Espera.
 */
#include "vbnucleo/canal/ChamadaCanal.h"

#include <condition_variable>
#include <mutex>

#include <grpcpp/grpcpp.h>

#include "vbnucleo/canal/canal.pb.h"

struct CChamadaCanal::Estado {
    grpc::ClientContext contexto;
    vbcanal::Quadro pedido;
    std::mutex trava;
    std::condition_variable terminou;
    // Not under the lock: set by the starter before the hand-over, and read by the destructor.
    bool partiu = false;
    bool terminada = false;
    long status = 0;
};

CChamadaCanal::CChamadaCanal() : m_estado(std::make_unique<Estado>()) {}

// Parte is not called, so the destructor does not wait, and Espera returns this status at once.
CChamadaCanal::CChamadaCanal(long status) : CChamadaCanal() { Termina(status); }

CChamadaCanal::~CChamadaCanal() {
    if (m_estado->partiu) Espera();
}

long CChamadaCanal::Espera() {
    std::unique_lock<std::mutex> trava(m_estado->trava);
    // The condition also covers an end that came before the wait, and false wake-ups.
    m_estado->terminou.wait(trava, [this] { return m_estado->terminada; });
    return m_estado->status;
}

grpc::ClientContext& CChamadaCanal::Contexto() { return m_estado->contexto; }

vbcanal::Quadro& CChamadaCanal::Pedido() { return m_estado->pedido; }

void CChamadaCanal::Parte() { m_estado->partiu = true; }

void CChamadaCanal::Termina(long status) {
    // Notified under the lock: the waiter may free the state as soon as it
    // can take the lock again.
    std::lock_guard<std::mutex> trava(m_estado->trava);
    m_estado->status = status;
    m_estado->terminada = true;
    m_estado->terminou.notify_all();
}
