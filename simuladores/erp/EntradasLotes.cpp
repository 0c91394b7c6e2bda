// Entry points of the stand-in for stock lots: the balances per lot of one
// product in one branch, and the data of the lots behind a list of lot keys.
// Stored dates become ERP day numbers through the shared date window; a date
// the window cannot hold fails the call.

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "simuladores/erp/SessaoVelmo.h"
#include "vbnucleo/base/JanelaDatas.h"
#include "vbnucleo/integracao/EntradasVelmo.h"

using namespace velmo_erp;

namespace {

// The most lot keys one call may ask.
constexpr uint32_t kMaiorQuantidadeLotes = 10000;

// The day number of a stored "YYYY-MM-DD"; 0 for an empty text, nullopt for
// a text that is no date or a date outside the window.
std::optional<uint16_t> DiaDe(const std::string& texto) {
    // Day 0 says the lot has no such date and is a valid result, unlike nullopt, which makes the
    // caller fail.
    if (texto.empty()) return uint16_t{0};
    int ano = 0, mes = 0, dia = 0;
    char resto = 0;
    // The trailing %c catches leftovers: "2024-01-31" converts three fields and passes,
    // "2024-01-31x" converts four and is refused.
    if (std::sscanf(texto.c_str(), "%4d-%2d-%2d%c", &ano, &mes, &dia, &resto) != 3) {
        return std::nullopt;
    }
    // Only a coarse limit on the day: 31 April passes here and goes on to the date window.
    if (dia < 1 || dia > 31) return std::nullopt;
    return JanelaDatas::Atual().DiaCompacto(ano, mes, dia);
}

// The three dates of a lot, in the order fabrication, validity, entry.
bool Datas(const std::string& fabricacao, const std::string& validade, const std::string& entrada,
           uint16_t (&dias)[3]) {
    // dias may be partly filled when this returns false, so it must be used only after true.
    const std::optional<uint16_t> d[3] = {DiaDe(fabricacao), DiaDe(validade), DiaDe(entrada)};
    for (int i = 0; i < 3; ++i) {
        if (!d[i]) return false;
        dias[i] = *d[i];
    }
    return true;
}

// An FCI number fills its whole field: 36 characters, no zero.
template <std::size_t N>
void CopiaCheio(char (&campo)[N], const std::string& texto) {
    // A shorter text is padded with zeros and a longer one cut at N. A full field has no
    // terminator, so readers must stop at its size.
    for (std::size_t i = 0; i < N; ++i) campo[i] = i < texto.size() ? texto[i] : '\0';
}

}  // namespace

// Every lot balance of the product and grade items in the branch, ordered by
// stock place and lot.
VELMO_EXPORTA int32_t VQQH_INTEGRACAO_GetListaSaldoLoteEstoque_V03(
    uint32_t* sessao, REG_VQQH_FILTRO_SALDO_ESTOQUE_V02 filtro, REG_VQQH_PAR_LISTA* lista,
    REG_VQQH_ERRO* erro) {
    if (lista == nullptr) return Falha(erro, ERRO_REGISTRO_NULO);
    // Emptied before the session check, so the failures below leave the caller with an empty list,
    // not an old one.
    lista->Quantidade = 0;
    lista->Lista = nullptr;
    Chamada chamada(sessao, erro);
    if (!chamada.Ok()) return 0;
    {
        // The branch must belong to the session's company, which keeps one company from reading
        // another's balances. The product is checked by id alone.
        Comando f(chamada.Db(), "SELECT 1 FROM filiais WHERE id = ? AND empresa_id = ?");
        f.Liga(1, filtro.PonteiroFilial).Liga(2, chamada.GetSessao().empresaId);
        if (f.Passo() != SQLITE_ROW) return chamada.Falha(ERRO_FILIAL);
        Comando p(chamada.Db(), "SELECT 1 FROM produtos WHERE id = ?");
        p.Liga(1, filtro.PonteiroProduto);
        if (p.Passo() != SQLITE_ROW) return chamada.Falha(ERRO_PRODUTO);
    }
    // Lot and stock place are required, so a balance without either is not listed; volume,
    // supplier and FCI are optional and give empty text when absent.
    Comando c(chamada.Db(),
              "SELECT s.quantidade, s.custo_unitario, s.fci_id, s.local_id, s.lote_id, "
              "s.volume_id, l.fornecedor_id, l.data_fabricacao, l.data_validade, "
              "l.data_entrada, l.numero_dias, e.nome, e.codigo, l.numero, "
              "COALESCE(v.nome, ''), COALESCE(c.nome, ''), COALESCE(c.codigo, ''), "
              "COALESCE(f.numero, ''), l.tipo_producao, COALESCE(f.conteudo_importado, 0) "
              "FROM saldos_lote s JOIN lotes l ON l.id = s.lote_id "
              "JOIN locais_estoque e ON e.id = s.local_id "
              "LEFT JOIN volumes v ON v.id = s.volume_id "
              "LEFT JOIN clientes c ON c.id = l.fornecedor_id "
              "LEFT JOIN controles_fci f ON f.id = s.fci_id "
              "WHERE s.filial_id = ?1 AND s.produto_id = ?2 AND s.item1 = ?3 AND s.item2 = ?4 "
              "AND s.item3 = ?5 ORDER BY e.codigo, s.lote_id, s.volume_id");
    c.Liga(1, filtro.PonteiroFilial).Liga(2, filtro.PonteiroProduto);
    // Grade items are compared for equality and none acts as a wildcard: each call answers for one
    // exact combination.
    c.Liga(3, filtro.PonteiroItemGrade1).Liga(4, filtro.PonteiroItemGrade2);
    c.Liga(5, filtro.PonteiroItemGrade3);
    // Collected first because the returned array needs its size up front, and so that an error
    // halfway allocates nothing for the caller.
    std::vector<REG_VQQH_SALDO_ESTOQUE_V03> saldos;
    int rc;
    while ((rc = c.Passo()) == SQLITE_ROW) {
        REG_VQQH_SALDO_ESTOQUE_V03 s{};
        s.Quantidade = c.Inteiro(0);
        s.PIUnitario = c.Inteiro(1);
        s.PonteiroVelmoControleFCI = static_cast<uint32_t>(c.Inteiro(2));
        // Product, grade items and branch are copied from the filter, since the query already
        // holds them to those values.
        s.PonteiroProduto = filtro.PonteiroProduto;
        s.PonteiroItemGrade1 = filtro.PonteiroItemGrade1;
        s.PonteiroItemGrade2 = filtro.PonteiroItemGrade2;
        s.PonteiroItemGrade3 = filtro.PonteiroItemGrade3;
        s.PonteiroFilial = filtro.PonteiroFilial;
        s.PonteiroLocal = static_cast<uint32_t>(c.Inteiro(3));
        s.PonteiroLote = static_cast<uint32_t>(c.Inteiro(4));
        s.PonteiroVolume = static_cast<uint32_t>(c.Inteiro(5));
        s.PonteiroFornecedor = static_cast<uint32_t>(c.Inteiro(6));
        uint16_t dias[3];
        // One unreadable date fails the whole call, so the caller does not get a list with a
        // balance silently left out.
        if (!Datas(c.Texto(7), c.Texto(8), c.Texto(9), dias)) return chamada.Falha(ERRO_DATA);
        s.LoteDataFabricacao = dias[0];
        s.LoteDataValidade = dias[1];
        s.LoteDataEntrada = dias[2];
        s.LoteNumeroDias = static_cast<uint16_t>(c.Inteiro(10));
        CopiaTexto(s.NomeLocal, c.Texto(11));
        CopiaTexto(s.CodigoLocal, c.Texto(12));
        CopiaTexto(s.NumeroLote, c.Texto(13));
        CopiaTexto(s.NomeVolume, c.Texto(14));
        CopiaTexto(s.NomeForLote, c.Texto(15));
        CopiaTexto(s.CodigoForLote, c.Texto(16));
        CopiaCheio(s.NumeroFCI, c.Texto(17));
        s.TipoProducao = static_cast<uint8_t>(c.Inteiro(18));
        s.ConteudoImportado = static_cast<uint8_t>(c.Inteiro(19));
        saldos.push_back(s);
    }
    // The loop also ends on a database error; only SQLITE_DONE proves that the list is complete.
    if (rc != SQLITE_DONE) return chamada.Falha(ErroSqlite(rc));
    REG_VQQH_SALDO_ESTOQUE_V03* array = NovaLista<REG_VQQH_SALDO_ESTOQUE_V03>(lista, saldos.size());
    // With no balances nothing is copied and the call still succeeds.
    for (std::size_t i = 0; i < saldos.size(); ++i) array[i] = saldos[i];
    return 1;
}

// Element i of lotes answers key i; a key whose lot the ERP does not hold
// leaves its element zeroed.
VELMO_EXPORTA int32_t VQQH_INTEGRACAO_GetListaLoteEstoque_V03(
    uint32_t* sessao, uint32_t quantidade, const REG_VQQH_KEY_LOTE_ES_V03* chaves,
    REG_VQQH_LOTE_ES_V03* lotes, REG_VQQH_ERRO* erro) {
    // Null arrays are accepted when no keys are asked; the call then only checks the session and
    // returns 1.
    if (quantidade != 0 && (chaves == nullptr || lotes == nullptr)) {
        return Falha(erro, ERRO_REGISTRO_NULO);
    }
    if (quantidade > kMaiorQuantidadeLotes) return Falha(erro, ERRO_QUANTIDADE);
    Chamada chamada(sessao, erro);
    if (!chamada.Ok()) return 0;
    // Prepared once and run again for each key. The supplier comes from the key (?2), not from the
    // lot's own row as in the balance list.
    Comando lote(chamada.Db(),
                 "SELECT l.data_fabricacao, l.data_validade, l.data_entrada, l.numero_dias, "
                 "l.numero, COALESCE(c.codigo, ''), COALESCE(c.nome, '') FROM lotes l "
                 "LEFT JOIN clientes c ON c.id = ?2 WHERE l.id = ?1");
    // A place of another company is treated as not found: its code and name stay blank and the
    // call goes on.
    Comando local(chamada.Db(),
                  "SELECT e.codigo, e.nome FROM locais_estoque e JOIN filiais f "
                  "ON f.id = e.filial_id WHERE e.id = ? AND f.empresa_id = ?");
    Comando volume(chamada.Db(), "SELECT nome FROM volumes WHERE id = ?");
    Comando fci(chamada.Db(), "SELECT numero FROM controles_fci WHERE id = ?");
    for (uint32_t i = 0; i < quantidade; ++i) {
        const REG_VQQH_KEY_LOTE_ES_V03& k = chaves[i];
        // Starts zeroed for each key, so nothing from the previous lot carries over when a lookup
        // finds no row.
        REG_VQQH_LOTE_ES_V03 r{};
        // The statement was stepped for the previous key, and SQLite accepts new bindings only
        // after a reset.
        lote.Reinicia().Liga(1, k.PonteiroLote).Liga(2, k.PonteiroForLote);
        if (lote.Passo() == SQLITE_ROW) {
            uint16_t dias[3];
            // On this failure the elements before i have already been written, while i and those
            // after it keep the caller's contents.
            if (!Datas(lote.Texto(0), lote.Texto(1), lote.Texto(2), dias)) {
                return chamada.Falha(ERRO_DATA);
            }
            r.LoteDataFabricacao = dias[0];
            r.LoteDataValidade = dias[1];
            r.LoteDataEntrada = dias[2];
            r.LoteNumeroDias = static_cast<uint16_t>(lote.Inteiro(3));
            CopiaTexto(r.NumeroLote, lote.Texto(4));
            CopiaTexto(r.CodigoForLote, lote.Texto(5));
            CopiaTexto(r.NomeForLote, lote.Texto(6));
            // Place, volume and FCI are looked up only for a lot that exists; each one not found
            // leaves just its own fields blank.
            local.Reinicia().Liga(1, k.PonteiroLocal).Liga(2, chamada.GetSessao().empresaId);
            if (local.Passo() == SQLITE_ROW) {
                CopiaTexto(r.CodigoLocal, local.Texto(0));
                CopiaTexto(r.NomeLocal, local.Texto(1));
            }
            volume.Reinicia().Liga(1, k.PonteiroVolume);
            if (volume.Passo() == SQLITE_ROW) CopiaTexto(r.NumeroVolume, volume.Texto(0));
            fci.Reinicia().Liga(1, k.PonteiroControleFCI);
            if (fci.Passo() == SQLITE_ROW) CopiaCheio(r.NumeroFCI, fci.Texto(0));
        }
        // Written even when the lot was not found, so that the zeros replace whatever the caller's
        // array held and the positions stay matched to the keys.
        lotes[i] = r;
    }
    return 1;
}
