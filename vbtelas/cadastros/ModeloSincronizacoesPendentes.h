#pragma once
// What the pending synchronisations dialog shows, without a window: its six
// pages in order and their lists, read once with the synchronisation
// controller's own pending filters (PendenciasSincronizacao.h), so each
// page lists what the next upload would send.

#include <array>
#include <cstdint>

#include "vbnucleo/registros/QHDadosChequeRecebido.h"
#include "vbnucleo/registros/QHDadosControleEmissorECF.h"
#include "vbnucleo/registros/QHDadosCupom.h"
#include "vbnucleo/registros/QHDadosCupomMovimentoCaixa.h"
#include "vbnucleo/registros/QHDadosMapaResumo.h"
#include "vbnucleo/registros/QHDadosTrocaOperador.h"
#include "vbnucleo/registros/T_Lista.h"

class CQHBufferDados;

class ModeloSincronizacoesPendentes {
public:
    static constexpr uint32_t IDD = 12179;
    static constexpr int IDC_TAB = 13721;

    enum Indice : int {
        CuponsFiscais = 0,
        MovimentosCaixa,
        ChequesRetirados,
        LogCOO,
        TrocaOperador,
        MapaResumo,
    };
    // One page: its tab title, its page dialog and its grid control.
    struct Pasta {
        const char* titulo;
        uint32_t idDialogo;
        int idGrid;
    };
    static const std::array<Pasta, 6>& Pastas();

    // Fills the six lists, each emptied first. A failed query is not
    // reported: its page shows what the data access left (nothing).
    void Carrega(CQHBufferDados* conexoes);

    T_Lista<CQHDadosCupom> cupons;
    T_Lista<CQHDadosCupomMovimentoCaixa> movimentos;
    T_Lista<CQHDadosChequeRecebido> cheques;
    T_Lista<CQHDadosControleEmissorECF> logs;
    T_Lista<CQHDadosTrocaOperador> trocas;
    T_Lista<CQHDadosMapaResumo> mapas;
};
