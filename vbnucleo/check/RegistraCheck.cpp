/*
 * Hands the factory a function that builds a fresh controller per request, sets its connections
 * and base kind before initialising it, and then runs the groups in parallel.
 */
#include "vbnucleo/check/RegistraCheck.h"

#include "vbnucleo/check/QHControleCheck.h"
#include "vbnucleo/servidor/FabricaCheck.h"

void RegistraCheck() {
    CFabricaCheck::Registra([](const CFabricaCheck::Pedido& pedido,
                               const _REG_QH_FILTRO_CHECKPS& filtro,
                               _REG_QH_LISTA_TIPO_MENSAGEMPS* mensagens) -> long {
        CQHControleCheck controle;
        controle.SetConexoes(pedido.conexoes);
        controle.SetBaseLocal(pedido.baseLocal);
        // A negative result ends the request before a group runs.
        if (const long r = controle.Inicializa(pedido.empresa, pedido.usuario, pedido.sessao);
            r < 0)
            return r;
        return controle.ExecutaParalelo(filtro, mensagens);
    });
}
