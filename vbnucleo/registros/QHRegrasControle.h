#pragma once
// Rules over the bookkeeping records of the local base: shortcut keys and
// screens, the kinds of the integrity check's messages, the stamps a station's
// synchronisation notice makes, and the ERP document kind of an integration.

#include <cstdint>
#include <string>

#include "vbnucleo/registros/QHDadosInfoSincronizacao.h"
#include "vbnucleo/registros/QHDadosMonitoramentoSincronizacao.h"

class CQHRegrasControle {
public:
    // Modifier bits of a shortcut.
    static constexpr uint8_t kModificadorShift = 1;
    static constexpr uint8_t kModificadorAlt = 2;
    static constexpr uint8_t kModificadorCtrl = 4;

    // Screen codes of the shortcut records (5 and 17 are not used).
    enum Tela : uint32_t {
        kTelaDAV = 1,
        kTelaDAVOS = 2,
        kTelaPreVenda = 3,
        kTelaMapaResumo = 4,
        kTelaNotasFiscais = 6,
        kTelaPontoVenda = 7,
        kTelaPainelControle = 8,
        kTelaPainelAdministrativo = 9,
        kTelaCancelamentoCupom = 10,
        kTelaCancelamentoItem = 11,
        kTelaDescontoItem = 12,
        kTelaEmissaoPreVendaDAV = 13,
        kTelaPagamento = 14,
        kTelaSuprimento = 15,
        kTelaSangria = 16,
        kTelaRecebimentoCheque = 18,
        kTelaPagamentoVendaManual = 19,
        kTelaEntradaPeso = 20,
        kTelaMensagemBalanca = 21,
    };

    // Bit of a synchronisation notice for the upload of the movement.
    static constexpr uint32_t kSincronizacaoBaseCentral = 0x40000000u;

    // ERP document kinds (OperacaoVelmo) and integration operations.
    static constexpr uint8_t kOperacaoVelmoCupom = '7';
    static constexpr uint8_t kOperacaoVelmoMapaResumo = '8';
    static constexpr uint8_t kOperacaoVelmoNotaAvulsa = '9';
    static constexpr uint8_t kIntegracaoNotaDeCupom = 1;
    static constexpr uint8_t kIntegracaoMapaResumo = 2;
    static constexpr uint8_t kIntegracaoCupom = 3;

    // The key code a shortcut stores: a numeric-keypad digit (96 to 105) as the
    // code of the same digit (48 to 57); any other code unchanged.
    static uint8_t TeclaGravada(uint8_t tecla);
    // True for a digit, a letter or F1 to F12, the keys a shortcut may use
    // (keypad digits count, being stored as digits).
    static bool TeclaPermitida(uint8_t tecla);

    // "Erro", "Aviso", "Informação" or "Cabeçalho"; empty for any other kind.
    static std::string TextoTipoMensagem(uint8_t tipo);
    // Colour of a kind in the check's message grid as 0x00BBGGRR: red, olive,
    // blue, green; black for any other kind.
    static uint32_t CorTipoMensagem(uint8_t tipo);

    // Applies a station's notice to its monitoring record: data and hora go
    // into every pair whose table bits are set (the products pair for products
    // or units of measure, the control pair for branches, users or messages,
    // the central-base pair for the upload bit), and the notice's
    // DataUltimoMovimento when it is not 0.
    static void AplicaInfoSincronizacao(CQHDadosMonitoramentoSincronizacao& monitoramento,
                                        const CQHDadosInfoSincronizacao& info, uint32_t data,
                                        uint32_t hora);

    // The ERP document kind of an integration operation: '7' for a coupon and
    // for an invoice made from a coupon, '9' for such an invoice when the
    // coupon's sale origin is the stand-alone invoice (32), '8' for a summary
    // map; 0 for an unknown operation.
    static uint8_t OperacaoVelmo(uint8_t operacaoIntegracao, uint32_t origemVenda);
};
