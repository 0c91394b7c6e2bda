/*
 * Selects from a product's lists the tax or information entry for a branch, municipality, state or
 * date, and computes a PIS or COFINS amount from a rate. The look-ups walk their list in order,
 * copying a fallback when they meet it and overwriting it if a better entry follows, so list order
 * decides between equal candidates. IPI, ISS, fiscal and extra information share one template
 * walk, ICMS ranks entries by state and branch, and PIS and COFINS filter by validity period
 * first.
 */
#include "vbnucleo/regras/QHRotinasAuxiliares.h"

#include "vbnucleo/regras/ContasMoeda.h"

namespace {

// Shared walk of the IPI, ISS, fiscal and extra lists: an entry of the key
// is copied and ends the walk; an entry of key 0 is a default (the first
// one, or with ultimoPadrao every one, so the last before a match stays).
template <class E, class Entrada, class Chave>
void EscolhePorChave(uint32_t chave, int quantidade, Entrada entrada, Chave chaveDe,
                     bool ultimoPadrao, E* saida) {
    // With keys 0, 5, 0 and chave 7, the first entry is kept when ultimoPadrao is false and the
    // third when it is true; with chave 5 the second wins either way.
    bool temPadrao = false;
    for (int i = 0; i < quantidade; ++i) {
        const E& e = entrada(i);
        const uint32_t k = chaveDe(e);
        // The callers return early on a zero chave; here it would take the first default for an
        // exact match and stop.
        if (k == chave) {
            saida->Copiar(&e);
            return;
        }
        if (k == 0 && (ultimoPadrao || !temPadrao)) {
            saida->Copiar(&e);
            temPadrao = true;
        }
    }
}

}  // namespace

void CQHRotinasAuxiliares::GetAliquotaICMS(uint32_t filial, const std::string& estado,
                                           const CQHDadosProdutoServico* produto,
                                           CQHDadosProdutoServicoICMS* saida) {
    saida->Limpar();
    if (filial == 0 || estado.empty()) return;
    int melhor = -1;
    for (int i = 0; i < produto->GetQuantidadeICMS(); ++i) {
        const CQHDadosProdutoServicoICMS& e = produto->GetRefICMS(i);
        const std::string uf = e.GetSiglaUF();
        const uint32_t f = e.GetPonteiroFilial();
        // Ranks the entry: 0 names neither state nor branch, 1 the state only, 2 the branch only,
        // 3 both. One that names a different state or branch stays at -1 and is passed over. For
        // branch 3 in SP, an entry with no state and branch 3 (2) beats one with SP and branch 0
        // (1).
        int nivel = -1;
        if (uf.empty() && f == 0) {
            nivel = 0;
        } else if (uf == estado && f == 0) {
            nivel = 1;
        } else if (uf.empty() && f == filial) {
            nivel = 2;
        } else if (uf == estado && f == filial) {
            nivel = 3;
        }
        // The strict comparison keeps the earliest entry of a given rank.
        if (nivel > melhor) {
            saida->Copiar(&e);
            melhor = nivel;
            if (nivel == 3) return;
        }
    }
}

void CQHRotinasAuxiliares::GetAliquotaIPI(uint32_t filial, const CQHDadosProdutoServico* produto,
                                          CQHDadosProdutoServicoIPI* saida) {
    saida->Limpar();
    if (filial == 0) return;
    EscolhePorChave(
        filial, produto->GetQuantidadeIPI(), [&](int i) -> const auto& { return produto->GetRefIPI(i); },
        [](const CQHDadosProdutoServicoIPI& e) { return e.GetPonteiroFilial(); }, false, saida);
}

void CQHRotinasAuxiliares::GetAliquotaISS(uint32_t municipio, const CQHDadosProdutoServico* produto,
                                          CQHDadosProdutoServicoISS* saida) {
    saida->Limpar();
    if (municipio == 0) return;
    // The key is the municipality here, not the branch; an entry with municipality 0 is the
    // default.
    EscolhePorChave(
        municipio, produto->GetQuantidadeISS(), [&](int i) -> const auto& { return produto->GetRefISS(i); },
        [](const CQHDadosProdutoServicoISS& e) { return e.GetPonteiroVelmoMunicipio(); }, false, saida);
}

void CQHRotinasAuxiliares::GetInfoFiscalFilial(uint32_t filial, const CQHDadosProdutoServico* produto,
                                               CQHDadosProdutoServicoInfoFiscal* saida) {
    saida->Limpar();
    if (filial == 0) return;
    // Passing true lets a later branch 0 entry replace an earlier one, unlike IPI and ISS, which
    // keep the first.
    EscolhePorChave(
        filial, produto->GetQuantidadeInfoFiscal(),
        [&](int i) -> const auto& { return produto->GetRefInfoFiscal(i); },
        [](const CQHDadosProdutoServicoInfoFiscal& e) { return e.GetPonteiroFilial(); }, true, saida);
}

void CQHRotinasAuxiliares::GetInfoExtraFilial(uint32_t filial, const CQHDadosProdutoServico* produto,
                                              CQHDadosProdutoServicoInfoExtra* saida) {
    saida->Limpar();
    if (filial == 0) return;
    EscolhePorChave(
        filial, produto->GetQuantidadeInfoExtra(),
        [&](int i) -> const auto& { return produto->GetRefInfoExtra(i); },
        [](const CQHDadosProdutoServicoInfoExtra& e) { return e.GetPonteiroFilial(); }, true, saida);
}

void CQHRotinasAuxiliares::GetPisCofinsVigente(uint32_t filial, uint32_t data,
                                               const T_Lista<CQHDadosProdutoServicoPisCofins>& lista,
                                               CQHDadosProdutoServicoPisCofins* saida) {
    saida->Limpar();
    if (filial == 0 || data == 0) return;
    bool temPadrao = false;
    for (int i = 0; i < lista.GetQuantidade(); ++i) {
        const CQHDadosProdutoServicoPisCofins& e = lista.GetRef(i);
        const uint32_t fim = e.GetDataFinalVigencia();
        // Both ends are inclusive and a final date of 0 means open-ended. Dates are compared as
        // plain integers: for a period of 10 to 20, 20 passes and 21 does not.
        if (!(e.GetDataInicioVigencia() <= data && (fim >= data || fim == 0))) continue;
        // Validity was tested first, so an expired entry of the branch gives way to a default
        // still in force.
        if (e.GetPonteiroFilial() == filial) {
            saida->Copiar(&e);
            return;
        }
        if (e.GetPonteiroFilial() == 0 && !temPadrao) {
            saida->Copiar(&e);
            temPadrao = true;
        }
    }
}

void CQHRotinasAuxiliares::GetAliquotaPIS(uint32_t filial, uint32_t data,
                                          const CQHDadosProdutoServico* produto,
                                          CQHDadosProdutoServicoPisCofins* saida) {
    T_Lista<CQHDadosProdutoServicoPisCofins> lista = produto->GetListaPIS();
    GetPisCofinsVigente(filial, data, lista, saida);
}

void CQHRotinasAuxiliares::GetAliquotaCOFINS(uint32_t filial, uint32_t data,
                                             const CQHDadosProdutoServico* produto,
                                             CQHDadosProdutoServicoPisCofins* saida) {
    T_Lista<CQHDadosProdutoServicoPisCofins> lista = produto->GetListaCOFINS();
    GetPisCofinsVigente(filial, data, lista, saida);
}

CY CQHRotinasAuxiliares::CalculaPisCofins(uint16_t cst, CY aliquota, CY base, CY quantidade) {
    switch (cst) {
        case 1:
        case 2:
        case 5:
            // A rate of 1.65 on a base of 200.00 gives 1.65 / 100 * 200 = 3.30; quantidade plays
            // no part.
            return contas::DeDuplo(contas::Duplo(aliquota) / 100.0 * contas::Duplo(base));
        case 3:
            // The rate is an amount per unit: 0.50 for 3 units gives 1.50, whatever the base.
            return contas::ProdutoDuplo(aliquota, quantidade);
        default:
            return contas::Cy(0);
    }
}
