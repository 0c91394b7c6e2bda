// The stock checks of CQHTrataDadosPVDAV: an item of kind product against
// the balance of the document's branch, when the master record asks for it.
#include <cstring>

#include "vbnucleo/base/FuncoesValor.h"
#include "vbnucleo/registros/QHDadosMestre.h"
#include "vbnucleo/registros/QHDadosSaldoEstoque.h"
#include "vbnucleo/registros/QHDadosSaldoLoteEstoque.h"
#include "vbnucleo/registros/QHFiltrosCadastros.h"
#include "vbnucleo/registros/T_Mapa.h"
#include "vbnucleo/regras/ContasMoeda.h"
#include "vbnucleo/regras/QHTrataDadosPVDAV.h"

namespace {

constexpr const char* kFonte = "QHTrataDadosPVDAV";

// A product and, for an item with lots, its first lot.
struct ChaveEstoque {
    // Only produto is filled for an item without lots; the rest stay 0, so two such items of one
    // product get the same key.
    uint32_t produto = 0;
    uint32_t local = 0;
    uint32_t lote = 0;
    uint32_t volume = 0;
    uint32_t forLote = 0;
    uint8_t tipoProducao = 0;
    // Compares all six fields. Different keys can share a hash, so equality is what keeps two lots
    // of one product apart.
    bool operator==(const ChaveEstoque&) const = default;
};

// Folds the key into one number by shifting and XOR. Collisions are allowed: produto 256 with the
// rest 0, and local 1 with the rest 0, both fold to 256. A field added to the key has to go into
// the equality too, while leaving it out here only costs more collisions.
uint32_t HashKey(const ChaveEstoque& c) {
    return ::HashKey(c.produto ^ (c.local << 8) ^ (c.lote << 16) ^ (c.volume << 4) ^
                     (c.forLote << 12) ^ c.tipoProducao);
}

}  // namespace

// Starts from the stored balance, less the quantities already written down and pre-written down,
// then takes off what the lines of the document use of the product, directly or inside a kit. The
// result can be negative. On a refusal *saldo is left as the caller set it.
bool CQHTrataDadosPVDAV::GetSaldoEstoque(CQHDadosPVDAV* d, unsigned long produto, CY* saldo) {
    _REG_QH_FILTRO_SALDO_ESTOQUEPS filtro;
    // Fields of the filter that are not set below go to the search as zero.
    std::memset(&filtro, 0, sizeof(filtro));
    filtro.PonteiroFilial = d->GetPonteiroFilial();
    filtro.PonteiroProdutoServicoChave = static_cast<uint32_t>(produto);
    T_Lista<CQHDadosSaldoEstoque> saldos;
    const long status = GetConexoes()->BuscaSaldoEstoque(filtro, &saldos);
    if (status != 0) FalhaFatal(status, 381039, kFonte, 742);
    // No record and several records are refused alike; balances are not added together. From here
    // on exactly one record exists.
    if (saldos.GetQuantidade() != 1) return Questionamento(kSaldoInsuficiente, 10);
    const CQHDadosSaldoEstoque& s = saldos.GetRef(0);
    int64_t valor = s.GetQuantidadeAtual().int64 - s.GetQuantidadeBaixada().int64 -
                    s.GetQuantidadePreBaixada().int64;
    for (int i = 0; i < d->GetQuantidadeItem(); ++i) {
        // The line with this index is left out, so its quantity stays available. That is what lets
        // a changed line be checked without its old quantity counting against the new one.
        if (i == m_linhaForaDoSaldo) continue;
        const CQHDadosPVDAVItem& item = d->GetRefItem(i);
        if (item.GetSituacaoItem() & kExcluido) continue;
        // Units of the product inside one unit of the line. CY holds four decimals as an integer,
        // so 10000 stands for 1.
        CY fator = contas::Cy(0);
        bool temFator = false;
        if (item.GetPonteiroProdutoServicoChave() == produto) {
            fator = contas::Cy(10000);
            temFator = true;
        } else {
            // The line sells something else, so its product record is read to see whether it is a
            // kit that contains the product. A line that is no kit, or a kit without it, leaves
            // temFator false and is skipped.
            CQHDadosProdutoServico outro;
            const long leitura = GetConexoes()->LeBufferProdutoServico(
                item.GetPonteiroProdutoServicoChave(), &outro, 0xFFFF);
            if (leitura != 0) FalhaFatal(leitura, 381047, kFonte, 776);
            if (outro.GetEhKitProduto()) {
                for (int c = 0; c < outro.GetQuantidadeComposicao(); ++c) {
                    const CQHDadosProdutoServicoComposicao& e = outro.GetRefComposicao(c);
                    if (e.GetPonteiroProdutoServicoChave() == produto) {
                        fator = e.GetQuantidade();
                        temFator = true;
                        break;
                    }
                }
            }
        }
        if (!temFator) continue;
        // A line of 3 kits with 2 of the product in each takes 6.
        const int64_t parte = MultiplicaValor(item.GetQuantidade(), fator).int64;
        // Three outcomes: a line not cancelled takes its quantity, a cancelled one with the
        // kDevolveSaldo bit gives it back, and a cancelled one without that bit changes nothing.
        if ((item.GetSituacaoItem() & kCancelado) == 0) {
            valor -= parte;
        } else if (item.GetSituacaoItem() & kDevolveSaldo) {
            valor += parte;
        }
    }
    *saldo = contas::Cy(valor);
    return true;
}

// Fetches the lot balances of the product in the branch and picks the one for the item's first
// lot. The stored quantity is returned as it is, without taking off other lines of the document.
// The item must have at least one lot, which ValidarSaldoEstoque makes sure of before calling.
bool CQHTrataDadosPVDAV::GetSaldoLoteEstoque(CQHDadosPVDAV* d, CQHDadosPVDAVItem* item,
                                             CY* saldo) {
    _REG_QH_FILTRO_SALDO_LOTE_ESTOQUEPS filtro;
    std::memset(&filtro, 0, sizeof(filtro));
    filtro.PonteiroProdutoServicoChave = item->GetPonteiroProdutoServicoChave();
    filtro.PonteiroFilial = d->GetPonteiroFilial();
    T_Lista<CQHDadosSaldoLoteEstoque> saldos;
    const long status = GetConexoes()->BuscaSaldoLoteEstoque(filtro, &saldos);
    if (status != 0) FalhaFatal(status, 392715, kFonte, 701);
    if (saldos.GetQuantidade() == 0) return Questionamento(kSaldoInsuficiente, 10);
    const CQHDadosPVDAVItemLote& lote = item->GetRefLote(0);
    for (int i = 0; i < saldos.GetQuantidade(); ++i) {
        const CQHDadosSaldoLoteEstoque& s = saldos.GetRef(i);
        // All five keys must agree. With fewer, another lot in the same storage place could lend
        // its balance to this item.
        if (s.GetPonteiroVelmoLocal() == lote.GetPonteiroLocalArmazenagem() &&
            s.GetPonteiroVelmoLote() == lote.GetPonteiroLoteES() &&
            s.GetPonteiroVelmoVolume() == lote.GetPonteiroVolumeES() &&
            s.GetPonteiroVelmoForLote() == lote.GetPonteiroForLote() &&
            s.GetTipoProducao() == lote.GetTipoProducao()) {
            *saldo = s.GetQuantidade();
            return true;
        }
    }
    // The product has lot balances here, but none for this lot; the answer is the same as for no
    // balance.
    return Questionamento(kSaldoInsuficiente, 10);
}

// Passes at once for anything but a product and when the master does not ask, so no stock is read
// then. The item's own quantity is compared with what the document leaves over, so the item should
// not also be counted among its lines.
bool CQHTrataDadosPVDAV::ValidarSaldoEstoque(CQHDadosPVDAV* d, CQHDadosPVDAVItem* item) {
    if (item->GetTipoProdutoServico() != 'P') return true;
    CQHDadosMestre mestre;
    const long status = GetConexoes()->LeBufferMestre(&mestre);
    if (status != 0) FalhaFatal(status, 381012, kFonte, 622);
    if (mestre.GetPreVendaAvisarSaldoNegativo() == 0) return true;
    CY saldo = contas::Cy(0);
    if (item->GetQuantidadeLote() > 0) {
        // A first lot with storage place 0 is not searched. Its balance stays at the initial 0,
        // and a positive quantity is then refused below.
        if (item->GetRefLote(0).GetPonteiroLocalArmazenagem() != 0 &&
            !GetSaldoLoteEstoque(d, item, &saldo)) {
            return false;
        }
    } else if (!GetSaldoEstoque(d, item->GetPonteiroProdutoServicoChave(), &saldo)) {
        return false;
    }
    // Asking for the whole balance is accepted: with 4 in stock, 4 passes and 4.01 does not.
    if (saldo.int64 < item->GetQuantidade().int64) return Questionamento(kSaldoInsuficiente, 10);
    return true;
}

// Checks a kit by its parts, each against its own product balance. The first part that falls short
// ends the check.
bool CQHTrataDadosPVDAV::ValidarSaldoEstoqueComposicao(CQHDadosPVDAV* d,
                                                       CQHDadosPVDAVItem* item) {
    if (item->GetTipoProdutoServico() != 'P') return true;
    CQHDadosMestre mestre;
    const long status = GetConexoes()->LeBufferMestre(&mestre);
    if (status != 0) FalhaFatal(status, 381021, kFonte, 663);
    if (mestre.GetPreVendaAvisarSaldoNegativo() == 0) return true;
    for (int i = 0; i < item->GetQuantidadeComposicao(); ++i) {
        const CQHDadosPVDAVItemComposicao& e = item->GetRefComposicao(i);
        CY saldo = contas::Cy(0);
        if (!GetSaldoEstoque(d, e.GetPonteiroProdutoServicoChave(), &saldo)) return false;
        // The need is kits times quantity per kit: 3 kits with 2 of a part each need 6.
        if (saldo.int64 < MultiplicaValor(item->GetQuantidade(), e.GetQuantidade()).int64) {
            return Questionamento(kSaldoInsuficiente, 10);
        }
    }
    return true;
}

// Checks the document as a whole, once per product or lot instead of once per line. It relies on
// m_linhaForaDoSaldo not pointing at a line, since each line has to count here.
bool CQHTrataDadosPVDAV::VerificaTotalEstoque(CQHDadosPVDAV* d) {
    T_Mapa<ChaveEstoque, CQHDadosPVDAVItem> grupos;
    for (int i = 0; i < d->GetQuantidadeItem(); ++i) {
        const CQHDadosPVDAVItem& item = d->GetRefItem(i);
        // A status with any bit set, such as cancelled or excluded, keeps the line from starting a
        // check.
        if (item.GetTipoProdutoServico() != 'P' || item.GetSituacaoItem() != 0) continue;
        ChaveEstoque chave;
        chave.produto = item.GetPonteiroProdutoServicoChave();
        if (item.GetQuantidadeLote() > 0) {
            const CQHDadosPVDAVItemLote& lote = item.GetRefLote(0);
            chave.local = lote.GetPonteiroLocalArmazenagem();
            chave.lote = lote.GetPonteiroLoteES();
            chave.volume = lote.GetPonteiroVolumeES();
            chave.forLote = lote.GetPonteiroForLote();
            chave.tipoProducao = lote.GetTipoProducao();
        }
        CQHDadosPVDAVItem primeiro;
        // Only the first line of each key is kept. Later ones can be dropped because
        // GetSaldoEstoque goes through the whole document again and counts their quantities
        // itself.
        if (!grupos.Lookup(chave, primeiro)) grupos.SetAt(chave, item);
    }
    POSITION posicao = grupos.GetStartPosition();
    while (posicao != nullptr) {
        ChaveEstoque chave;
        CQHDadosPVDAVItem item;
        grupos.GetNextAssoc(posicao, chave, item);
        // GetSaldoEstoque already takes off this line, so leaving the quantity in would count it
        // twice. With 0 the check only asks whether the balance went negative: 10 in stock with
        // lines of 4 and 6 leaves 0 and passes. The change is made to a local item, not to the
        // document.
        item.SetQuantidade(contas::Cy(0));
        if (!ValidarSaldoEstoque(d, &item)) return false;
    }
    return true;
}
