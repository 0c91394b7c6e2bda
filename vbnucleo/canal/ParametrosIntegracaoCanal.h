/*
 * Turns the two arguments of a coupon hand-over into bytes and back: the request travels in, the
 * error list travels out. The client's CodificaPedido is matched by the server's DecodificaPedido,
 * which fills a Suporte whose value Argumento hands to the back end; CodificaResposta and
 * DecodificaResposta carry the answer the other way. Both ends must keep the same fields in the
 * same order, as nothing in the stream names them. A Suporte has to outlive the call, because the
 * back end works on pointers into it.
 */
#pragma once
// How the hand-over of coupons to the ERP crosses the channel: the request's
// bytes without its key pointer, then its keys (as many as its count says);
// the error list back as a count and, per entry, its bytes without the text
// pointer and the text with a presence byte. The receiver of the list owns
// it (LiberaListaIntegracaoErro), as with a back end in process.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "vbnucleo/canal/ParametrosCanal.h"
#include "vbnucleo/registros/QHIntegracaoCupomFiscal.h"

namespace canal {

template <class D>
struct Parametro<D, _REG_QH_INTEGRACAO_CUPOM_FISCALPS*> {
    using V = _REG_QH_INTEGRACAO_CUPOM_FISCALPS;
    static constexpr bool kTransmissivel = true;
    static constexpr std::size_t kPonteiros[] = {offsetof(V, ChavesCompostas)};
    struct Suporte {
        bool presente = false;
        V valor{};
        std::vector<uint64_t> chaves;
    };
    static void CodificaPedido(CEscritorCanal& w, V* pedido) {
        w.Inteiro<uint8_t>(pedido != nullptr ? 1 : 0);
        if (pedido == nullptr) return;
        CodificaSemPonteiros(w, *pedido, kPonteiros);
        // A null key pointer is sent as a count of 0, while Quantidade travels unchanged among the
        // struct's bytes. So a null pointer with Quantidade 3 is refused by DecodificaPedido (0
        // against 3), and with Quantidade 0 it is accepted.
        const uint32_t n = pedido->ChavesCompostas == nullptr ? 0 : pedido->Quantidade;
        w.Contagem(n);
        for (uint32_t i = 0; i < n; ++i) w.Inteiro(pedido->ChavesCompostas[i]);
    }
    static bool DecodificaPedido(CLeitorCanal& r, Suporte& s) {
        uint8_t presente = 0;
        if (!r.LeInteiro(presente) || presente > 1) return false;
        s.presente = presente != 0;
        if (!s.presente) return true;
        if (!DecodificaSemPonteiros(r, s.valor, kPonteiros)) return false;
        uint32_t n = 0;
        // The count of keys must be the request's own.
        if (!r.LeContagem(n, sizeof(uint64_t)) || n > kMaxElementos || n != s.valor.Quantidade)
            return false;
        s.chaves.resize(n);
        for (uint64_t& chave : s.chaves)
            if (!r.LeInteiro(chave)) return false;
        // Set after the last resize, since the pointer goes straight into the vector's storage;
        // growing chaves later would leave it dangling.
        s.valor.ChavesCompostas = s.chaves.empty() ? nullptr : s.chaves.data();
        return true;
    }
    static V* Argumento(Suporte& s) { return s.presente ? &s.valor : nullptr; }
    static void CodificaResposta(CEscritorCanal&, Suporte&) {}
    static bool DecodificaResposta(CLeitorCanal&, V*, ModoLista) { return true; }
    static void EsvaziaSaida(V*, ModoLista) {}
};

template <class D>
struct Parametro<D, _REG_QH_LISTA_INTEGRACAO_ERROPS*> {
    using V = _REG_QH_LISTA_INTEGRACAO_ERROPS;
    using E = _REG_QH_INTEGRACAO_ERROPS;
    static constexpr bool kTransmissivel = true;
    static constexpr std::size_t kPonteiros[] = {offsetof(E, Mensagem)};
    struct Suporte {
        Suporte() = default;
        // Frees what the back end allocated, after CodificaResposta has sent it. Copying is
        // deleted because two holders would free the same list.
        ~Suporte() { LiberaListaIntegracaoErro(&valor); }
        Suporte(const Suporte&) = delete;
        Suporte& operator=(const Suporte&) = delete;
        bool presente = false;
        V valor{0, nullptr};
    };
    static void CodificaPedido(CEscritorCanal& w, V* lista) {
        w.Inteiro<uint8_t>(lista != nullptr ? 1 : 0);
    }
    static bool DecodificaPedido(CLeitorCanal& r, Suporte& s) {
        uint8_t presente = 0;
        if (!r.LeInteiro(presente) || presente > 1) return false;
        s.presente = presente != 0;
        return true;
    }
    static V* Argumento(Suporte& s) { return s.presente ? &s.valor : nullptr; }
    static void CodificaResposta(CEscritorCanal& w, Suporte& s) {
        if (!s.presente) return;
        const uint32_t n = s.valor.Lista == nullptr ? 0 : s.valor.Quantidade;
        w.Contagem(n);
        for (uint32_t i = 0; i < n; ++i) {
            const E& e = s.valor.Lista[i];
            CodificaSemPonteiros(w, e, kPonteiros);
            w.Inteiro<uint8_t>(e.Mensagem != nullptr ? 1 : 0);
            // The text ends at its first NUL or at TamanhoMensagem, whichever comes first, so a
            // message without a terminator is not read past its length.
            if (e.Mensagem != nullptr)
                w.Texto(std::string(e.Mensagem, strnlen(e.Mensagem, e.TamanhoMensagem)));
        }
    }
    static bool DecodificaResposta(CLeitorCanal& r, V* lista, ModoLista) {
        // A null list was announced with presence 0, for which CodificaResposta writes nothing, so
        // there is nothing to consume here.
        if (lista == nullptr) return true;
        uint32_t n = 0;
        // The smallest entry is the struct less its pointer plus the presence byte, with no text.
        if (!r.LeContagem(n, sizeof(E) - sizeof(char*) + 1) || n > kMaxElementos) return false;
        // Built apart and handed over once complete, so a failure midway leaves the caller's list
        // untouched. Zeroed entries keep the pointers not yet reached null for the release below.
        V lida{n, n == 0 ? nullptr : new E[n]()};
        for (uint32_t i = 0; i < n; ++i) {
            E& e = lida.Lista[i];
            uint8_t temTexto = 0;
            std::string texto;
            const bool ok = DecodificaSemPonteiros(r, e, kPonteiros) && r.LeInteiro(temTexto) &&
                            temTexto <= 1 && (temTexto == 0 || DecodificaTexto(r, texto, 65535));
            // Cleared before ok is tested, so the release on failure finds no stray pointer in
            // this entry.
            e.Mensagem = nullptr;
            e.TamanhoMensagem = 0;
            if (!ok) {
                LiberaListaIntegracaoErro(&lida);
                return false;
            }
            if (temTexto) {
                e.Mensagem = new char[texto.size() + 1];
                std::memcpy(e.Mensagem, texto.data(), texto.size());
                e.Mensagem[texto.size()] = '\0';
                // The length counts the terminator: a text of 5 characters gets 6 bytes and
                // TamanhoMensagem 6, whatever length came with the struct.
                e.TamanhoMensagem = static_cast<uint32_t>(texto.size() + 1);
            }
        }
        *lista = lida;
        return true;
    }
    // The caller's list starts empty; what it held is the caller's.
    static void EsvaziaSaida(V* lista, ModoLista) {
        if (lista != nullptr) *lista = V{0, nullptr};
    }
};

}  // namespace canal
