// Stock lots, asked live from the ERP: the balances per lot of one product in
// one branch, and the data of the lots behind a list of lot keys. ERP day
// numbers become yyyymmdd only through the shared date window.
#include <map>
#include <tuple>

#include "vbnucleo/integracao/ConexaoVelmo.h"
#include "vbnucleo/integracao/ConversoesVelmo.h"
#include "vbnucleo/integracao/QHAtualizaDadosVelmo.h"
#include "vbnucleo/integracao/ServidorConexaoVelmo.h"
#include "vbnucleo/integracao/ServidorConexaoVelmoComum.h"
#include "vbnucleo/servidor/StatusServidor.h"

using namespace velmo;
using conversao_velmo::DataLocal;

namespace {

// Both sizes are deduced from the arrays, so a call cannot pass a wrong length, and a plain
// pointer does not compile.
template <size_t N, size_t M>
void Texto(char (&destino)[N], const char (&origem)[M]) {
    CopiaTexto(destino, N, origem, M);
}

// The yyyymmdd date of a lot date that the ERP answers in 32 bits; a value
// no day number can have is refused.
bool DataLote(uint32_t dia, uint32_t* data) {
    // The test must come before the cast: 0x10000 would narrow to 0 and pass for an empty date. On
    // refusal *data is left as it was.
    if (dia > 0xFFFF) return false;
    *data = DataLocal(static_cast<uint16_t>(dia));
    return true;
}

}  // namespace

// Converts one ERP balance into the local layout. The caller supplies chave because the ERP row
// carries its own product number and grade items, not the local key.
void CServidorConexaoVelmo::RegToPsSaldoLote(const CQHVQDadosSaldoEstoque& saldo, uint32_t chave,
                                             _REG_QH_SALDO_LOTE_ESTOQUEPS* ps) {
    const REG_VQQH_SALDO_ESTOQUE_V03& e = saldo.GetDados();
    // Clearing first means that fields not assigned below, and any padding, hold zero instead of
    // old memory.
    std::memset(static_cast<void*>(ps), 0, sizeof *ps);
    ps->PIUnitario.int64 = e.PIUnitario;
    ps->Quantidade.int64 = e.Quantidade;
    ps->PonteiroVelmoControleFCI = e.PonteiroVelmoControleFCI;
    ps->ChaveProduto = chave;
    ps->PonteiroVelmoLocal = e.PonteiroLocal;
    ps->PonteiroVelmoLote = e.PonteiroLote;
    ps->PonteiroVelmoVolume = e.PonteiroVolume;
    ps->PonteiroVelmoForLote = e.PonteiroFornecedor;
    ps->LoteDataFabricacao = DataLocal(e.LoteDataFabricacao);
    ps->LoteDataValidade = DataLocal(e.LoteDataValidade);
    ps->LoteDataEntrada = DataLocal(e.LoteDataEntrada);
    ps->LoteNumeroDias = e.LoteNumeroDias;
    Texto(ps->NomeLocal, e.NomeLocal);
    Texto(ps->CodigoVelmoLocal, e.CodigoLocal);
    Texto(ps->NumeroLote, e.NumeroLote);
    Texto(ps->NomeVolume, e.NomeVolume);
    Texto(ps->NomeForLote, e.NomeForLote);
    Texto(ps->CodigoForLote, e.CodigoForLote);
    Texto(ps->NumeroFCI, e.NumeroFCI);
    ps->TipoProducao = e.TipoProducao;
    ps->ConteudoImportado = e.ConteudoImportado;
}

// Fills lotes by position: answer i goes to element i, so the order of the answers has to follow
// the order of the keys. The caller provides room for quantidade elements. The result is all or
// nothing, with 0 on success and E_INVALIDARG with every element zero if one date is refused.
long CServidorConexaoVelmo::DadosToPsLotes(const T_Lista<CQHVQDadosLoteEstoque>& respostas,
                                           uint32_t quantidade, _REG_QH_LOTE_ESTOQUEPS* lotes) {
    std::memset(static_cast<void*>(lotes), 0, size_t{quantidade} * sizeof *lotes);
    // The ERP may answer fewer lots than keys: those left stay zero.
    const uint32_t respondidos =
        std::min(quantidade, static_cast<uint32_t>(std::max(respostas.GetQuantidade(), 0)));
    // The bound is the smaller of keys and answers: 3 keys with 1 answer convert one element, and
    // 1 key with 2 answers also converts one, so nothing is written past the caller's array. A
    // negative count is raised to 0 first, since the cast would make it huge.
    for (uint32_t i = 0; i < respondidos; ++i) {
        const REG_VQQH_LOTE_ES_V03& e = respostas.GetRef(static_cast<int>(i)).GetDados();
        _REG_QH_LOTE_ESTOQUEPS& ps = lotes[i];
        // The dates are written straight into the element, and the first refused one stops the
        // chain with the earlier ones already stored.
        if (!DataLote(e.LoteDataFabricacao, &ps.LoteDataFabricacao) ||
            !DataLote(e.LoteDataValidade, &ps.LoteDataValidade) ||
            !DataLote(e.LoteDataEntrada, &ps.LoteDataEntrada)) {
            // Wipes the whole array, including elements finished in earlier rounds, so the caller
            // cannot take a partial answer for a full one.
            std::memset(static_cast<void*>(lotes), 0, size_t{quantidade} * sizeof *lotes);
            return E_INVALIDARG;
        }
        ps.LoteNumeroDias = e.LoteNumeroDias;
        Texto(ps.CodigoLocal, e.CodigoLocal);
        Texto(ps.NomeLocal, e.NomeLocal);
        Texto(ps.CodigoForLote, e.CodigoForLote);
        Texto(ps.NomeForLote, e.NomeForLote);
        Texto(ps.NumeroLote, e.NumeroLote);
        Texto(ps.NumeroVolume, e.NumeroVolume);
        Texto(ps.NumeroFCI, e.NumeroFCI);
    }
    return 0;
}

// Turns the local product key and branch into ERP numbers, asks the ERP for the balances per lot,
// then maps each row back to a local key. Negative results from any of these steps are returned as
// they are.
long CServidorConexaoVelmo::BuscaSaldoLoteEstoque(const _REG_QH_FILTRO_SALDO_LOTE_ESTOQUEPS& filtro,
                                                  _REG_QH_LISTA_SALDO_LOTE_ESTOQUEPS* lista) {
    // The list is emptied before anything can fail, so an early return leaves no stale pointer or
    // count in it.
    lista->Quantidade = 0;
    lista->Lista = nullptr;
    _REG_QH_PRODUTO_SERVICOPS produto{};
    const long lido = LeProdutoServico(filtro.PonteiroProdutoServicoChave, &produto, 1);
    // The ERP numbers are copied out here because the product is released right after. lido is
    // tested only after that release, so both outcomes free it.
    const REG_VQQH_FILTRO_SALDO_ESTOQUE_V02 pedido{produto.PonteiroVelmoProdutoServico,
                                                   produto.PonteiroVelmoItemGrade1,
                                                   produto.PonteiroVelmoItemGrade2,
                                                   produto.PonteiroVelmoItemGrade3,
                                                   0,
                                                   {}};
    LiberaProdutoServico(&produto, false);
    if (lido < 0) return lido;
    _REG_QH_FILIALPS filial{};
    if (const long r = LeFilial(filtro.PonteiroFilial, &filial); r < 0) return r;
    REG_VQQH_FILTRO_SALDO_ESTOQUE_V02 erpFiltro = pedido;
    // Keeps the low 16 bits of the branch number: 0x10011 becomes 0x11.
    erpFiltro.PonteiroFilial = static_cast<uint16_t>(filial.PonteiroVelmoFilial);

    CQHAtualizaDadosVelmo consulta;
    // The query object has to be initialised before it is asked for balances.
    if (const long r = InicializaConsulta(&consulta); r < 0) return r;
    T_Lista<CQHVQDadosSaldoEstoque> saldos;
    if (const long r = consulta.GetListaSaldoLoteEstoque(erpFiltro, &saldos); r < 0) return r;

    // The local key of each ERP product and grade items, looked up once.
    std::map<std::tuple<uint32_t, uint16_t, uint16_t, uint16_t>, uint32_t> chaves;
    // Sized up front with one zeroed element for each balance, so the loop can fill them by index
    // without the vector moving.
    std::vector<_REG_QH_SALDO_LOTE_ESTOQUEPS> elementos(
        static_cast<size_t>(saldos.GetQuantidade()));
    for (int i = 0; i < saldos.GetQuantidade(); ++i) {
        const REG_VQQH_SALDO_ESTOQUE_V03& e = saldos.GetRef(i).GetDados();
        const uint16_t g[3] = {e.PonteiroItemGrade1, e.PonteiroItemGrade2, e.PonteiroItemGrade3};
        // The grade items are part of the key because the same ERP product with other grade items
        // can be another local product.
        const auto k = std::make_tuple(e.PonteiroProduto, g[0], g[1], g[2]);
        auto c = chaves.find(k);
        // The lookup runs only on a miss, so ten lots of one product cost one call. Whatever it
        // returns is kept, and later rows with the same numbers reuse it.
        if (c == chaves.end()) c = chaves.emplace(k, ChaveProdutoVelmo(e.PonteiroProduto, g)).first;
        RegToPsSaldoLote(saldos.GetRef(i), c->second, &elementos[static_cast<size_t>(i)]);
    }
    return EntregaLista(&elementos, lista);
}

// Asks the ERP for the data behind a list of lot keys; lotes[i] receives the answer to chaves[i].
long CServidorConexaoVelmo::BuscaLoteEstoque(uint32_t quantidade,
                                             _REG_QH_KEY_LOTE_ESTOQUEPS* chaves,
                                             _REG_QH_LOTE_ESTOQUEPS* lotes) {
    // Null pointers are accepted when no keys are asked for, which is why later uses of lotes also
    // depend on quantidade.
    if (quantidade != 0 && (chaves == nullptr || lotes == nullptr)) return E_INVALIDARG;
    // Done before connecting, so a failed connection or request leaves zeros in the output.
    if (quantidade != 0)
        std::memset(static_cast<void*>(lotes), 0, size_t{quantidade} * sizeof *lotes);
    CConexaoVelmo conexao;
    CQHDadosErro erro;
    if (!conexao.Inicializa(&erro, GetDadosInicializa())) {
        // A failure may come without a negative code in erro; E_FAIL then keeps the result
        // negative, so callers can test for less than 0.
        return erro.GetHr() < 0 ? erro.GetHr() : E_FAIL;
    }
    T_Lista<CQHVQDadosKeyLoteEstoque> pedido;
    pedido.Dimensiona(static_cast<int>(quantidade));
    // Each request keeps the index of its key, which the conversion by position relies on.
    for (uint32_t i = 0; i < quantidade; ++i) {
        REG_VQQH_KEY_LOTE_ES_V03& k = pedido.GetRef(static_cast<int>(i)).GetDados();
        k.PonteiroLocal = chaves[i].PonteiroVelmoLocal;
        k.PonteiroForLote = chaves[i].PonteiroVelmoForLote;
        k.PonteiroLote = chaves[i].PonteiroVelmoLote;
        k.PonteiroVolume = chaves[i].PonteiroVelmoVolume;
        k.PonteiroControleFCI = chaves[i].PonteiroVelmoControleFCI;
    }
    T_Lista<CQHVQDadosLoteEstoque> respostas;
    if (!conexao.GetListaLoteEstoque(&erro, pedido, &respostas)) {
        return erro.GetHr() < 0 ? erro.GetHr() : E_FAIL;
    }
    // With no keys the conversion is skipped, as lotes may be null, but the connection and the
    // request have still been made and their status is returned.
    if (quantidade == 0) return erro.GetHr();
    if (const long r = DadosToPsLotes(respostas, quantidade, lotes); r < 0) return r;
    // Success returns the status left in erro rather than a fixed 0.
    return erro.GetHr();
}
