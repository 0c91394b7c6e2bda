/*
 * Implements stateless rules as static functions: key codes are normalised and then checked,
 * message kinds map to a text and a colour, and integration operations map to an ERP document
 * kind. The synchronisation rule is the one that writes to a record: it walks a table linking
 * notice bits to setter pairs and stamps the pairs that match. Unknown kinds and operations fall
 * to a neutral default rather than an error.
 */
#include "vbnucleo/registros/QHRegrasControle.h"

#include "vbnucleo/registros/QHRegrasMestre.h"

namespace {

// Windows virtual-key codes, used in pairs as inclusive range ends. Letters have one code
// regardless of case.
constexpr uint8_t kTeclaZero = 48;
constexpr uint8_t kTeclaNove = 57;
constexpr uint8_t kTeclaA = 65;
constexpr uint8_t kTeclaZ = 90;
constexpr uint8_t kTeclaNumpadZero = 96;
constexpr uint8_t kTeclaNumpadNove = 105;
constexpr uint8_t kTeclaF1 = 112;
constexpr uint8_t kTeclaF12 = 123;

constexpr uint32_t kOrigemNotaAvulsa = 32;

// Puts red in the lowest byte: (200, 200, 0) gives 0x0000C8C8. Components must stay within 0 to
// 255, since a larger one would spill into the next colour.
constexpr uint32_t Rgb(uint32_t r, uint32_t g, uint32_t b) { return r | (g << 8) | (b << 16); }

}  // namespace

uint8_t CQHRegrasControle::TeclaGravada(uint8_t tecla) {
    if (tecla >= kTeclaNumpadZero && tecla <= kTeclaNumpadNove) {
        // Shifts the keypad range onto the digit range: 98 - 96 + 48 = 50, the code of the digit
        // 2.
        return static_cast<uint8_t>(tecla - kTeclaNumpadZero + kTeclaZero);
    }
    return tecla;
}

bool CQHRegrasControle::TeclaPermitida(uint8_t tecla) {
    // Normalising first lets the digit range below cover the keypad too; tested raw, 96 to 105
    // would fall between the letters and F1 and be refused.
    const uint8_t gravada = TeclaGravada(tecla);
    return (gravada >= kTeclaZero && gravada <= kTeclaNove) ||
           (gravada >= kTeclaA && gravada <= kTeclaZ) ||
           (gravada >= kTeclaF1 && gravada <= kTeclaF12);
}

std::string CQHRegrasControle::TextoTipoMensagem(uint8_t tipo) {
    switch (tipo) {
        case 0:
            return "Erro";
        case 1:
            return "Aviso";
        case 2:
            return "Informação";
        case 3:
            return "Cabeçalho";
        default:
            return std::string();
    }
}

uint32_t CQHRegrasControle::CorTipoMensagem(uint8_t tipo) {
    switch (tipo) {
        case 0:
            return Rgb(255, 0, 0);
        case 1:
            return Rgb(200, 200, 0);
        case 2:
            return Rgb(0, 0, 255);
        case 3:
            return Rgb(0, 200, 0);
        default:
            return Rgb(0, 0, 0);
    }
}

void CQHRegrasControle::AplicaInfoSincronizacao(CQHDadosMonitoramentoSincronizacao& monitoramento,
                                                const CQHDadosInfoSincronizacao& info,
                                                uint32_t data, uint32_t hora) {
    using M = CQHDadosMonitoramentoSincronizacao;
    using R = CQHRegrasMestre;
    // Links notice bits to the date and hour setters of one pair, so a new table needs a row and
    // no new branch.
    struct Par {
        uint32_t bits;
        void (M::*setData)(uint32_t);
        void (M::*setHora)(uint32_t);
    };
    static constexpr Par kPares[] = {
        {R::kTabelaClientes, &M::SetDataAtualizacaoCliente, &M::SetHoraAtualizacaoCliente},
        {R::kTabelaVendedores, &M::SetDataAtualizacaoVendedor, &M::SetHoraAtualizacaoVendedor},
        {R::kTabelaFormasPagamento, &M::SetDataAtualizacaoFormaPagto,
         &M::SetHoraAtualizacaoFormaPagto},
        {R::kTabelaCondicoesPagamento, &M::SetDataAtualizacaoCondicaoPagto,
         &M::SetHoraAtualizacaoCondicaoPagto},
        {R::kTabelaTabPrecos, &M::SetDataAtualizacaoTabPrecos, &M::SetHoraAtualizacaoTabPrecos},
        {R::kTabelaProdutosServicos | R::kTabelaUnidadesMedida, &M::SetDataAtualizacaoProdServ,
         &M::SetHoraAtualizacaoProdServ},
        {R::kTabelaEmissoresECF, &M::SetDataAtualizacaoECF, &M::SetHoraAtualizacaoECF},
        {R::kTabelaEstoqueProdutos, &M::SetDataAtualizacaoEstoque, &M::SetHoraAtualizacaoEstoque},
        {R::kTabelaFiliais | R::kTabelaUsuarios | R::kTabelaMensagens,
         &M::SetDataAtualizacaoControle, &M::SetHoraAtualizacaoControle},
        {kSincronizacaoBaseCentral, &M::SetDataAtualizacaoBaseCentral,
         &M::SetHoraAtualizacaoBaseCentral},
    };
    const uint32_t flags = info.GetFlagsAtualizacao();
    for (const Par& par : kPares) {
        // One matching bit is enough for a row with several, and a notice with several bits stamps
        // several pairs. Pairs without a match keep their earlier stamps.
        if ((flags & par.bits) == 0) continue;
        (monitoramento.*par.setData)(data);
        (monitoramento.*par.setHora)(hora);
    }
    // Independent of the flags: a notice with no bits set can still bring a movement date.
    if (info.GetDataUltimoMovimento() != 0) {
        monitoramento.SetDataUltimoMovimento(info.GetDataUltimoMovimento());
    }
}

// The sale origin matters just for an invoice made from a coupon; a coupon with origin 32 still
// gives '7'.
uint8_t CQHRegrasControle::OperacaoVelmo(uint8_t operacaoIntegracao, uint32_t origemVenda) {
    switch (operacaoIntegracao) {
        case kIntegracaoCupom:
            return kOperacaoVelmoCupom;
        case kIntegracaoNotaDeCupom:
            return origemVenda == kOrigemNotaAvulsa ? kOperacaoVelmoNotaAvulsa
                                                    : kOperacaoVelmoCupom;
        case kIntegracaoMapaResumo:
            return kOperacaoVelmoMapaResumo;
        default:
            // The number 0, not the character '0', so it cannot be mistaken for one of the
            // document kinds.
            return 0;
    }
}
