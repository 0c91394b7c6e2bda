#pragma once
// CFabricaCheck: the way from the master server to the data-file check, which
// sits above the server objects. The check registers its runner here at start;
// until one is registered the master server answers E_NOTIMPL.

#include <cstdint>
#include <functional>
#include <string>

#include "vbnucleo/acesso/LiberaListas.h"

class CQHBufferDados;
struct _REG_QH_FILTRO_CHECKPS;

class CFabricaCheck {
public:
    // What the check gets: the caller's data facade (borrowed), the local-base
    // flag, the company, user and session, the request and the message list.
    struct Pedido {
        CQHBufferDados* conexoes;
        bool baseLocal;
        std::string empresa;
        uint32_t usuario;
        int32_t sessao;
    };
    using Executor = std::function<long(const Pedido& pedido, const _REG_QH_FILTRO_CHECKPS& filtro,
                                        _REG_QH_LISTA_TIPO_MENSAGEMPS* mensagens)>;

    CFabricaCheck() = delete;

    // An empty function removes the runner.
    static void Registra(Executor executor);
    static bool Registrado();
    // The runner's status, or E_NOTIMPL when none is registered.
    static long Executa(const Pedido& pedido, const _REG_QH_FILTRO_CHECKPS& filtro,
                        _REG_QH_LISTA_TIPO_MENSAGEMPS* mensagens);
};
