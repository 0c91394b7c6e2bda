// The operations the server program hosts beyond the local base, called by a
// till's facade through the channel on the demo company: the remote answer is
// the server object's own, on the company folder; an operation it does not
// host reaches the till as a failure.
#include "vbservidor/logica/QHAcessoServidorLocal.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "vbnucleo/acesso/LiberaListas.h"
#include "vbnucleo/arquivos/QHChaveComposta.h"
#include "vbnucleo/canal/CodificacaoCanal.h"
#include "vbnucleo/integracao/QHVQDadosRelatorioInicializao.h"
#include "vbnucleo/integracao/ServidorConexaoVelmo.h"
#include "vbnucleo/local/QHAcessoLocal.h"
#include "vbnucleo/registros/QHDadosAtoCotepe.h"
#include "vbnucleo/registros/QHDadosCategoria.h"
#include "vbnucleo/registros/QHDadosCliente.h"
#include "vbnucleo/registros/QHDadosEquipamento.h"
#include "vbnucleo/registros/QHDadosExportacao.h"
#include "vbnucleo/registros/QHDadosFiltroRelCuponsEmitidos.h"
#include "vbnucleo/registros/QHDadosMonitoramentoSincronizacao.h"
#include "vbnucleo/registros/QHDadosPVDAV.h"
#include "vbnucleo/registros/QHDadosPVDAVRelacaoCupom.h"
#include "vbnucleo/registros/QHDadosProdutoServico.h"
#include "vbnucleo/registros/QHDadosUsuario.h"
#include "vbnucleo/registros/QHDadosUsuarioPermissao.h"
#include "vbnucleo/registros/QHFiltrosCadastros.h"
#include "vbnucleo/registros/QHFiltrosMestre.h"
#include "vbnucleo/registros/QHFiltrosVelmo.h"
#include "vbnucleo/servidor/ServidorCupomFiscal.h"
#include "vbnucleo/servidor/ServidorMestre.h"
#include "vbnucleo/servidor/ServidorPVDAV.h"
#include "vbnucleo/servidor/StatusServidor.h"
#include "vbservidor/logica/ServidorDemoTeste.h"

namespace {

// Turns a record into its channel encoding, so two answers can be compared as strings without
// listing their fields. A difference in a field that is not encoded would not show.
template <class R>
std::string Bytes(const R& registro) {
    CEscritorCanal w;
    canal::Codifica(w, registro);
    return w.Saida();
}

// A list of the object's answer, as the remote caller's list holds it.
template <class T, class L>
std::string BytesDe(const L& lista) {
    // The object answers with raw structures and the facade with classes. Converting first means
    // both sides are encoded from the same type, and a null array becomes an empty list, as it
    // does for a till.
    T_Lista<T> convertida;
    if (lista.Lista != nullptr) convertida.CopiarDe(lista.Lista, lista.Quantidade);
    return Bytes(convertida);
}

// One operation called both ways: through the till's facade and on the
// server object; each leaves its outputs as bytes.
struct Linha {
    // Shown by SCOPED_TRACE, so a failed comparison names its operation.
    const char* nome;
    // The server code the till must find in its last error; it is compared only when the object's
    // status is negative.
    EServidorAcesso servidor;
    // Each function appends its outputs as strings, in the same order as its partner, since the
    // two vectors are compared position by position. The returned status is compared separately.
    std::function<long(CQHAcesso&, std::vector<std::string>&)> remoto;
    std::function<long(std::vector<std::string>&)> objeto;
    bool recusa;  // the object refuses: a negative status is expected
};

// Gives each test a till logged in as supervisor on the demo company, together with a way to open
// the same server objects straight on the company folder. Most tests write or ask through caixa_
// and then hold the result against such an object, so a difference points at the channel or the
// conversion and not at the object.
class QHAcessoServidorLocal : public ServidorDemoTeste {
protected:
    void SetUp() override {
        ServidorDemoTeste::SetUp();
        // A fatal failure inside the base SetUp only returns from that function; without this test
        // the login would go on with a server that did not start.
        if (HasFatalFailure()) return;
        ASSERT_GE(Entra(caixa_, "SUPERVISOR", "SUP123", kEmpresa), 0);
    }

    // An object of type S on the company folder, as the next session reads it.
    template <class S>
    static std::unique_ptr<S> DaPasta() {
        auto s = std::make_unique<S>();
        // Set before Inicializa, so that the object opens the company folder and not a till's
        // local base.
        s->SetBaseLocal(false);
        // EXPECT and not ASSERT, because ASSERT returns without a value and cannot be used in a
        // function that returns one.
        EXPECT_EQ(s->Inicializa(kEmpresa, kSupervisor, 9), 0);
        return s;
    }

    // The key of a product of the demo company.
    uint32_t Produto() {
        // Picks a product from the demo data instead of fixing a key here.
        T_Lista<CQHDadosProdutoServico> produtos;
        EXPECT_GE(caixa_.BuscaProdutoServico(_REG_QH_FILTRO_PRODUTO_SERVICOPS{}, &produtos, 0), 0);
        for (int i = 0; i < produtos.GetQuantidade(); ++i) {
            // The search answers products and services together; only type 'P' will do, as
            // GravaPreVenda stores its item with that type.
            if (produtos.GetRef(i).GetTipoProdutoServico() == 'P')
                return produtos.GetRef(i).GetPonteiroProdutoServicoChave();
        }
        // 0 stands for no product found, which the first test rejects with ASSERT_NE before going
        // on.
        return 0;
    }

    // A pending pre-sale of quantidade (4 decimals) of the product, stored
    // through the channel; its key.
    uint64_t GravaPreVenda(uint32_t produto, int64_t quantidade) {
        CQHDadosPVDAV documento;
        documento.SetTipoPVDAV(CQHDadosPVDAV::kTipoPV);
        documento.SetPonteiroFilial(1);
        documento.SetPonteiroCliente(1);
        documento.SetSituacao(CQHDadosPVDAV::kSituacaoPendente);
        CQHDadosPVDAVItem item;
        // CY counts in ten-thousandths: 20000 is 2 units and 15000 is 1.5.
        CY valor;
        valor.int64 = quantidade;
        item.SetQuantidade(valor);
        item.SetPonteiroProdutoServicoChave(produto);
        item.SetTipoProdutoServico('P');
        documento.AdicionaItem(item);
        uint64_t chave = 0;
        // Exactly 0 is expected, so a positive status is a failure here too. Key 0 asks for a new
        // document. If the write fails, chave stays 0 and the callers that use the key stop on it.
        EXPECT_EQ(caixa_.GravaPVDAV(0, &documento, &chave), 0) << caixa_.GetUltimoErro()->GetHr();
        return chave;
    }

    // Runs each line both ways: the same status (the facade's: 0 done, the
    // object's negative status on failure), the same outputs, and on
    // failure the operation's server code.
    void Confere(const std::vector<Linha>& linhas) {
        for (const Linha& linha : linhas) {
            SCOPED_TRACE(linha.nome);
            std::vector<std::string> remoto, objeto;
            // The till goes first, then the object on the folder. The lines given to Confere only
            // read or are refused, so the first call does not change what the second one finds.
            const long stRemoto = linha.remoto(caixa_, remoto);
            const long stObjeto = linha.objeto(objeto);
            // Compares the sign with the line's expectation; otherwise two calls failing in the
            // same way would pass as equal.
            EXPECT_EQ(stObjeto < 0, linha.recusa) << stObjeto;
            // The facade turns success statuses into 0 and passes failures on: an object status of
            // 1 must arrive as 0, and -5 as -5.
            EXPECT_EQ(stRemoto, stObjeto < 0 ? stObjeto : 0);
            if (stObjeto < 0) {
                EXPECT_EQ(caixa_.GetUltimoErro()->GetCodigoServidor(),
                          static_cast<uint32_t>(linha.servidor));
            }
            // Compared for refused lines too. Those that store nothing leave two empty vectors,
            // which are equal.
            EXPECT_EQ(remoto, objeto);
        }
    }

    CFachadaTeste caixa_;
};

// Stores two pre-sales of one product, 2 and 1.5 units, and reads them back both ways. The
// reserved quantity has to be 35000, the sum of both, which proves that they were counted against
// the same folder.
TEST_F(QHAcessoServidorLocal, PreVendasRemotasRespondemComoOObjetoDaPasta) {
    const uint32_t produto = Produto();
    ASSERT_NE(produto, 0u);
    const uint64_t chave = GravaPreVenda(produto, 20000);
    ASSERT_NE(chave, 0u);
    GravaPreVenda(produto, 15000);
    // Opened after the writes, so it reads what the channel stored.
    auto pvdav = DaPasta<CServidorPVDAV>();

    _REG_QH_FILTRO_PVDAVPS pendentes{};
    pendentes.TiposPVDAV = CServidorPVDAV::kSeriePV;
    pendentes.SituacaoExcluida = 0xF8;
    _REG_QH_FILTRO_PVDAVPS nenhum{};
    // The stored pre-sales belong to customer 1, so 999 matches none and gives the case of an
    // empty answer.
    nenhum.PonteiroCliente = 999;
    const uint16_t tudo = CServidorPVDAV::kLeTudo;
    const auto pv = EServidorAcesso::PVDAV;
    Confere({
        {"BuscaPVDAV", pv,
         [&](CQHAcesso& f, auto& s) {
             T_Lista<CQHDadosPVDAV> lista;
             const long st = f.BuscaPVDAV(pendentes, &lista, tudo);
             s.push_back(Bytes(lista));
             return st;
         },
         [&](auto& s) {
             _REG_QH_LISTA_PVDAVPS lista{};
             const long st = pvdav->BuscaPVDAV(pendentes, &lista, tudo);
             // Encoded before the release on the next line, which frees the array it reads.
             s.push_back(BytesDe<CQHDadosPVDAV>(lista));
             LiberaListaPVDAV(&lista);
             return st;
         },
         false},
        {"BuscaPVDAV finding nothing", pv,
         [&](CQHAcesso& f, auto& s) {
             T_Lista<CQHDadosPVDAV> lista;
             const long st = f.BuscaPVDAV(nenhum, &lista, tudo);
             // Only the count is compared here, as there are no documents to encode.
             s.push_back(std::to_string(lista.GetQuantidade()));
             return st;
         },
         [&](auto& s) {
             _REG_QH_LISTA_PVDAVPS lista{};
             const long st = pvdav->BuscaPVDAV(nenhum, &lista, tudo);
             s.push_back(std::to_string(lista.Quantidade));
             LiberaListaPVDAV(&lista);
             return st;
         },
         false},
        {"BuscaQuantidadesPreBaixadas", pv,
         [&](CQHAcesso& f, auto& s) {
             T_Lista<CQHDadosPVDAV_QuantPreBaixada> lista;
             const long st = f.BuscaQuantidadesPreBaixadas(pendentes, &lista);
             s.push_back(Bytes(lista));
             // The quantity is pushed apart from the bytes because the object's side pushes a
             // fixed "35000": the line then checks the value itself and not just that both answers
             // agree. The empty string keeps both vectors the same length when nothing is found.
             s.push_back(lista.GetQuantidade() > 0
                             ? std::to_string(lista.GetRef(0).GetQuantidade().int64)
                             : "");
             return st;
         },
         [&](auto& s) {
             _REG_QH_LISTA_QUANT_PREBAIXADA_PVPS lista{};
             const long st = pvdav->BuscaQuantidadesPreBaixadas(pendentes, &lista);
             s.push_back(BytesDe<CQHDadosPVDAV_QuantPreBaixada>(lista));
             // Both pre-sales' quantities, reserved against the one folder.
             s.push_back(lista.Quantidade > 0 ? "35000" : "");
             LiberaLista(&lista);
             return st;
         },
         false},
        {"BuscaListaDAVsSubstituidos", pv,
         [&](CQHAcesso& f, auto& s) {
             // The list holds plain numbers, not records; the point is that they cross the channel
             // with the same width and order.
             T_Lista<int64_t> lista;
             const long st = f.BuscaListaDAVsSubstituidos(chave, &lista);
             s.push_back(Bytes(lista));
             return st;
         },
         [&](auto& s) {
             _REG_QH_LISTA_NUMEROS_SEQUENCIAIS lista{};
             const long st = pvdav->BuscaListaDAVsSubstituidos(chave, &lista);
             s.push_back(BytesDe<int64_t>(lista));
             LiberaLista(&lista);
             return st;
         },
         false},
        {"AlteraSituacaoPVDAV of a key that holds nothing", pv,
         [&](CQHAcesso& f, auto&) { return f.AlteraSituacaoPVDAV(chave + 40, 2, 1); },
         [&](auto&) { return pvdav->AlteraSituacao(chave + 40, 2, 1); }, true},
    });
    // Repeats the searches with fixed expectations, since the table above would also pass if both
    // sides were wrong in the same way. The refused change of status must have left both documents
    // in place.
    T_Lista<CQHDadosPVDAV> documentos;
    EXPECT_EQ(caixa_.BuscaPVDAV(pendentes, &documentos, tudo), 0);
    EXPECT_EQ(documentos.GetQuantidade(), 2);
    T_Lista<CQHDadosPVDAV_QuantPreBaixada> reservas;
    EXPECT_EQ(caixa_.BuscaQuantidadesPreBaixadas(pendentes, &reservas), 0);
    // One entry for two pre-sales, because they share the product. ASSERT is needed: the next line
    // reads element 0.
    ASSERT_EQ(reservas.GetQuantidade(), 1);
    EXPECT_EQ(reservas.GetRef(0).GetPonteiroProdutoServicoChave(), produto);
}

// The writes reach the pre-sale object on the folder.
TEST_F(QHAcessoServidorLocal, SituacaoERelacaoComOCupomGravadasNaPasta) {
    // First marks a pre-sale as printed, then ties it to a coupon, and reads the record back from
    // the folder to see that both writes are there.
    const uint32_t produto = Produto();
    const uint64_t chave = GravaPreVenda(produto, 10000);
    ASSERT_NE(chave, 0u);
    EXPECT_EQ(caixa_.AlteraSituacaoPVDAV(chave, CQHDadosPVDAV::kSituacaoImpresso, 1), 0)
        << caixa_.GetUltimoErro()->GetHr();
    CQHDadosPVDAVRelacaoCupom relacao;
    // The relation finds its document by the key that the write handed back.
    relacao.SetChaveCompostaPVDAV(chave);
    relacao.SetPonteiroCupom(3);
    relacao.SetDataEmissaoCupom(20261214);
    relacao.SetNumeroCOOCF(123);
    // The relation carries a change of status as well: the flag to change and, on the next line,
    // the value 1 for it.
    relacao.SetFlagAlteracaoSituacao(CQHDadosPVDAV::kSituacaoCupomFiscal);
    relacao.SetValorAlteracaoSituacao(1);
    EXPECT_EQ(caixa_.RelacionaPVDAVCupom(&relacao), 0) << caixa_.GetUltimoErro()->GetHr();

    auto pvdav = DaPasta<CServidorPVDAV>();
    _REG_QH_PVDAVPS lido{};
    // Reads one key into one record, passed as arrays of length 1. It has to succeed before the
    // fields are worth checking.
    ASSERT_GE(pvdav->LePonteiros(1, &chave, &lido, 0), 0);
    EXPECT_EQ(lido.NumeroCOOCF, 123u);
    // The bit set by the first call must survive the second, so the relation adds its flag and
    // does not replace the whole status.
    EXPECT_NE(lido.Situacao & CQHDadosPVDAV::kSituacaoImpresso, 0);
    EXPECT_NE(lido.Situacao & CQHDadosPVDAV::kSituacaoCupomFiscal, 0);
    CQHDadosPVDAV::LiberaCopia(lido);
}

// Stores an export definition through the channel and then compares searches, reads and refused
// removals with the master and coupon objects on the folder. It ends by deleting the definition
// and checking that the folder object no longer finds it.
TEST_F(QHAcessoServidorLocal, MestreECupomRemotosRespondemComoOObjetoDaPasta) {
    CQHDadosExportacao exportacao;
    exportacao.SetTipoExportacao(1);
    exportacao.SetCodigo("EXP1");
    exportacao.SetNome("Vendas do dia");
    // Starts at a value that is not the answer: if the write did not hand its number back, the
    // deletion at the end would aim at 99.
    uint32_t numero = 99;
    ASSERT_EQ(caixa_.GravaExportacao(0, &exportacao, &numero), 0)
        << caixa_.GetUltimoErro()->GetHr();
    auto mestre = DaPasta<CServidorMestre>();
    auto cupom = DaPasta<CServidorCupomFiscal>();

    _REG_QH_FILTRO_EXPORTACAOPS filtro{};
    filtro.TipoExportacao = 1;
    _REG_QH_FILTRO_MONITORAMENTO_SINCRONIZACAOPS monitoramento{};
    _REG_QH_POSICAO_CUPOMPS nenhum{};
    // A position with no coupon stored by this test, so the removal has to be refused.
    nenhum.DataPosicao = 20261214;
    nenhum.Posicao = 77;
    const auto m = EServidorAcesso::Mestre;
    Confere({
        {"BuscaExportacao", m,
         [&](CQHAcesso& f, auto& s) {
             T_Lista<CQHDadosExportacao> lista;
             const long st = f.BuscaExportacao(filtro, &lista, 0xFFFF);
             s.push_back(Bytes(lista));
             s.push_back(std::to_string(lista.GetQuantidade()));
             return st;
         },
         [&](auto& s) {
             _REG_QH_LISTA_EXPORTACAOPS lista{};
             const long st = mestre->BuscaExportacao(filtro, &lista, 0xFFFF);
             s.push_back(BytesDe<CQHDadosExportacao>(lista));
             // A fixed count, so the line fails if the search returns anything but the one
             // definition stored above.
             s.push_back("1");
             LiberaListaExportacao(&lista);
             return st;
         },
         false},
        {"BuscaPonteirosExportacao and LePonteirosExportacao", m,
         [&](CQHAcesso& f, auto& s) {
             _REG_QH_PONTEIROSPS ponteiros{};
             const long st = f.BuscaPonteirosExportacao(filtro, &ponteiros);
             T_Lista<CQHDadosExportacao> lista;
             // A line returns a single status, that of the search; the status of the read goes
             // into the outputs as text.
             s.push_back(std::to_string(
                 f.LePonteirosExportacao(ponteiros.Quantidade, ponteiros.Lista, &lista, 0xFFFF)));
             s.push_back(Bytes(lista));
             // The facade hands over a raw array here, so the caller frees it, after the read that
             // uses its keys.
             LiberaLista(&ponteiros);
             return st;
         },
         [&](auto& s) {
             _REG_QH_PONTEIROSPS ponteiros{};
             const long st = mestre->BuscaPonteirosExportacao(filtro, &ponteiros);
             _REG_QH_LISTA_EXPORTACAOPS lista{};
             const long lidos = mestre->LePonteirosExportacao(ponteiros.Quantidade, ponteiros.Lista,
                                                              &lista, 0xFFFF);
             // Reduced in the same way as the facade does it, or a positive status of the object
             // would differ from the till's 0.
             s.push_back(std::to_string(lidos < 0 ? lidos : 0));
             s.push_back(BytesDe<CQHDadosExportacao>(lista));
             LiberaListaExportacao(&lista);
             // Both the list and the keys were allocated by the object and are released one by
             // one.
             LiberaLista(&ponteiros);
             return st;
         },
         false},
        {"ExcluirExportacao of a number that holds nothing", m,
         [&](CQHAcesso& f, auto&) { return f.ExcluirExportacao(numero + 50); },
         [&](auto&) { return mestre->ExcluirExportacao(numero + 50); }, true},
        {"BuscaMonitoramentoSincronizacao", m,
         [&](CQHAcesso& f, auto& s) {
             T_Lista<CQHDadosMonitoramentoSincronizacao> lista;
             const long st = f.BuscaMonitoramentoSincronizacao(monitoramento, &lista);
             s.push_back(Bytes(lista));
             return st;
         },
         [&](auto& s) {
             _REG_QH_LISTA_MONITORAMENTO_SINCRONIZACAOPS lista{};
             const long st = mestre->BuscaMonitoramentoSincronizacao(monitoramento, &lista);
             s.push_back(BytesDe<CQHDadosMonitoramentoSincronizacao>(lista));
             // Released through the list class with its count, after the encoding has read the
             // array.
             T_Lista<CQHDadosMonitoramentoSincronizacao>::LiberaArray(lista.Lista,
                                                                      lista.Quantidade);
             return st;
         },
         false},
        {"RemoveCupomFiscal of a position that holds nothing", EServidorAcesso::Cupom,
         [&](CQHAcesso& f, auto&) { return f.RemoveCupomFiscal(nenhum); },
         [&](auto&) { return cupom->Remove(nenhum); }, true},
    });
    // Deleted through the channel: no longer found.
    EXPECT_EQ(caixa_.ExcluirExportacao(numero), 0) << caixa_.GetUltimoErro()->GetHr();
    // mestre was opened before the deletion and must still notice it, so the object answers from
    // the folder and not from what it read earlier. Finding nothing is status 0 with quantity 0.
    _REG_QH_LISTA_EXPORTACAOPS restantes{};
    EXPECT_EQ(mestre->BuscaExportacao(filtro, &restantes, 0), 0);
    EXPECT_EQ(restantes.Quantidade, 0u);
    LiberaListaExportacao(&restantes);
}

// Compares the ERP master data read by the till with the object's own answer: lists with empty
// filters, a single record, a code nobody has and two numbers that must be refused.
TEST_F(QHAcessoServidorLocal, CadastrosDoErpRemotosRespondemComoOObjetoDaPasta) {
    auto velmo = DaPasta<CServidorConexaoVelmo>();
    const auto v = EServidorAcesso::Velmo;
    _REG_QH_FILTRO_CATEGORIAPS categorias{};
    _REG_QH_FILTRO_EQUIPAMENTOPS equipamentos{};
    Confere({
        {"BuscaCategoriaProduto", v,
         [&](CQHAcesso& f, auto& s) {
             T_Lista<CQHDadosCategoria> lista;
             const long st = f.BuscaCategoriaProduto(categorias, &lista);
             s.push_back(Bytes(lista));
             return st;
         },
         [&](auto& s) {
             _REG_QH_LISTA_CATEGORIAPS lista{};
             const long st = velmo->BuscaCategoriaProduto(categorias, &lista);
             s.push_back(BytesDe<CQHDadosCategoria>(lista));
             T_Lista<CQHDadosCategoria>::LiberaArray(lista.Lista, lista.Quantidade);
             return st;
         },
         false},
        {"BuscaEquipamentos", v,
         [&](CQHAcesso& f, auto& s) {
             T_Lista<CQHDadosEquipamento> lista;
             const long st = f.BuscaEquipamentos(equipamentos, &lista);
             s.push_back(Bytes(lista));
             return st;
         },
         [&](auto& s) {
             _REG_QH_LISTA_EQUIPAMENTOPS lista{};
             const long st = velmo->BuscaEquipamentos(equipamentos, &lista);
             s.push_back(BytesDe<CQHDadosEquipamento>(lista));
             LiberaListaEquipamento(&lista);
             return st;
         },
         false},
        {"GetDadosAtoCotepe", v,
         [&](CQHAcesso& f, auto& s) {
             CQHDadosAtoCotepe dados;
             const long st = f.GetDadosAtoCotepe(1, &dados);
             s.push_back(Bytes(dados));
             return st;
         },
         [&](auto& s) {
             _REG_QH_DADOS_ATO_COTEPEPS dados{};
             const long st = velmo->GetDadosAtoCotepe(1, &dados);
             CQHDadosAtoCotepe registro;
             // Converted only after success, so a failed read would be compared as a blank record,
             // just what the till's class holds when nothing was copied into it.
             if (st >= 0) registro.CopiarDe(&dados);
             // Freed once the class has its copy and before the encoding, which works on the
             // class.
             CQHDadosAtoCotepe::LiberaCopia(dados);
             s.push_back(Bytes(registro));
             return st;
         },
         false},
        {"ExisteCategoriaProduto of a code nobody has", v,
         [&](CQHAcesso& f, auto& s) {
             CQHDadosCategoria categoria;
             const long st = f.ExisteCategoriaProduto("NAO-EXISTE", &categoria);
             s.push_back(Bytes(categoria));
             return st;
         },
         [&](auto& s) {
             _REG_QH_CATEGORIAPS dados{};
             // A code nobody has does not fail, so this line expects no refusal and compares the
             // records as well, to show that the till receives the same answer as the object
             // gives.
             const long st = velmo->ExisteCategoriaProduto(std::string("NAO-EXISTE"), &dados);
             CQHDadosCategoria categoria;
             if (st >= 0) categoria.CopiarDe(&dados);
             s.push_back(Bytes(categoria));
             return st;
         },
         false},
        {"LeCategoriaProduto of a number past the file", v,
         [&](CQHAcesso& f, auto&) {
             // The record is not compared, because a refused read promises nothing about it;
             // status and server code are the whole check.
             CQHDadosCategoria categoria;
             return f.LeCategoriaProduto(987654, &categoria);
         },
         [&](auto&) {
             _REG_QH_CATEGORIAPS categoria{};
             return velmo->LeCategoriaProduto(987654, &categoria);
         },
         true},
        {"GetFornecedor of a number nobody has", v,
         [&](CQHAcesso& f, auto&) {
             CQHDadosCliente fornecedor;
             return f.GetFornecedor(987654, &fornecedor);
         },
         [&](auto&) {
             _REG_QH_CLIENTEPS fornecedor{};
             const long st = velmo->GetFornecedor(987654, &fornecedor);
             // Released even though the read is expected to fail, since the object may have filled
             // part of the record.
             CQHDadosCliente::LiberaCopia(fornecedor);
             return st;
         },
         true},
    });
}

// A permission written through the channel is stored on the folder; a
// session without the right to keep permissions is refused.
TEST_F(QHAcessoServidorLocal, PermissaoGravadaPeloCanalSoComDireito) {
    CQHDadosUsuarioPermissao permissao;
    // The whole permission record is read first and one field changed, because the write stores
    // the complete record and a blank one would drop the cashier's other rights.
    ASSERT_EQ(caixa_.LePermissaoUsuario(kCaixa, &permissao), 0);
    permissao.SetPermissao_ImportarCadatros(1);
    ASSERT_EQ(caixa_.GravaPermissaoUsuario(kCaixa, &permissao), 0)
        << caixa_.GetUltimoErro()->GetHr();
    auto velmo = DaPasta<CServidorConexaoVelmo>();
    _REG_QH_USUARIO_PERMISSAOPS gravada{};
    // Read straight from the folder, so the value cannot come from anything kept by the till.
    ASSERT_GE(velmo->LePermissaoUsuario(kCaixa, &gravada), 0);
    EXPECT_EQ(gravada.Permissao_ImportarCadatros, 1);
    CQHDadosUsuarioPermissao::LiberaCopia(gravada);

    // A second till, logged in as the cashier, tries to change the cashier's own permissions.
    CFachadaTeste operador;
    ASSERT_GE(Entra(operador, "CAIXA", "CX456", kEmpresa), 0);
    // Set to 0, the opposite of what is stored, so that a write which slipped through would show
    // in the read below.
    permissao.SetPermissao_ImportarCadatros(0);
    EXPECT_LT(operador.GravaPermissaoUsuario(kCaixa, &permissao), 0);
    // The record was released above; it is emptied before being filled again so that no old
    // pointer stays in it.
    gravada = {};
    ASSERT_GE(velmo->LePermissaoUsuario(kCaixa, &gravada), 0);
    // Still 1: the refusal was not just reported, the stored value did not change either.
    EXPECT_EQ(gravada.Permissao_ImportarCadatros, 1);
    CQHDadosUsuarioPermissao::LiberaCopia(gravada);
}

// An operation the program does not host fails with the warning's number;
// the till's own local base still warns.
TEST_F(QHAcessoServidorLocal, OperacaoNaoHospedadaChegaComoFalha) {
    // Used directly, without a channel or a session, because the operation is answered before
    // either would be needed.
    CQHAcessoServidorLocal servidor;
    CQHDadosErro erro;
    CQHVQDadosRelatorioInicializao relatorio;
    EXPECT_EQ(servidor.InicializaRelatorio(&relatorio, &erro), 0);
    // The same operation number that a till shows as a warning becomes an error here: E_NOTIMPL
    // with type kErro, while the code stays that of the operations table.
    EXPECT_EQ(erro.GetHr(), E_NOTIMPL);
    EXPECT_EQ(erro.GetTipoErro(), CQHDadosErro::kErro);
    EXPECT_EQ(erro.GetCodigoErro(),
              kOperacoesAcesso[OperacaoAcesso_InicializaRelatorio].avisoLocal);

    CQHAcessoLocal caixaLocal;
    // erro still holds the E_NOTIMPL from above, so the 0 expected next also shows that the local
    // base rewrites the record. It returns 0 as well, but only as a warning, without a failure
    // status.
    EXPECT_EQ(caixaLocal.EmiteRelatorioTotalVendas("", "", "", nullptr, &erro), 0);
    EXPECT_EQ(erro.GetHr(), 0);
    EXPECT_EQ(erro.GetCodigoErro(),
              kOperacoesAcesso[OperacaoAcesso_EmiteRelatorioTotalVendas].avisoLocal);
}

// The data reports run on the server for the caller's own session: a user
// without the report's right is refused with its message; with it, a
// period without coupons answers "no data" through the till's facade.
TEST_F(QHAcessoServidorLocal, RelatoriosRodamPelaSessaoDoCaixa) {
    // Runs the same report three times: without the right, with it, and with a file name that
    // leads out of the folder. The counter of generator starts shows how far each attempt got.
    CQHDadosUsuario usuario;
    CQHDadosUsuarioFilial ativa;
    ativa.SetPonteiroFilial(1);
    usuario.AdicionaFilialAtiva(ativa);
    // The user needs branch 1 active because the filter asks for branch 1. The record is placed in
    // the test server's ERP data, under the supervisor that caixa_ is logged in as.
    acesso_.Dados().DefineRegistro<CQHDadosUsuario>(kSupervisor, usuario);
    // A permission record with nothing granted, which gives the refusal of the first attempt.
    CQHDadosUsuarioPermissao permissao;
    acesso_.Dados().DefineRegistro<CQHDadosUsuarioPermissao>(kSupervisor, permissao);
    CQHDadosFiltroRelCuponsEmitidos filtro;
    filtro.SetPonteiroFilial(1);
    EXPECT_LT(caixa_.EmiteRelatorioCuponsEmitidos("CFE_1.txt", "Empresa", "CFE", &filtro), 0);
    EXPECT_EQ(caixa_.GetUltimoErro()->GetCodigoErro(), 865u);
    EXPECT_EQ(caixa_.GetUltimoErro()->GetCodigoServidor(),
              static_cast<uint32_t>(EServidorAcesso::Relatorios));
    // Still 0: the right is checked before the generator is touched.
    EXPECT_EQ(acesso_.Dados().Chamadas("InicializaGerador"), 0);

    permissao.SetPermissao_EmitirRelatorioCuponsEmitidos(1);
    // Defined again, because changing the local object alone does not give the server the new
    // right.
    acesso_.Dados().DefineRegistro<CQHDadosUsuarioPermissao>(kSupervisor, permissao);
    // No coupons were stored, so 99 is the facade's answer for a report without data, not a
    // failure; the generator was still started once.
    EXPECT_EQ(caixa_.EmiteRelatorioCuponsEmitidos("CFE_1.txt", "Empresa", "CFE", &filtro), 99);
    EXPECT_EQ(acesso_.Dados().Chamadas("InicializaGerador"), 1);
    // The report has to run for the company and the user of the till's session, not for an
    // identity of the server.
    EXPECT_EQ(acesso_.Dados().ultimaEmpresa, kEmpresa);
    EXPECT_EQ(acesso_.Dados().ultimoUsuario, kSupervisor);
    // A path in the caller's name is refused before the generator.
    EXPECT_LT(caixa_.EmiteRelatorioCuponsEmitidos("../CFE.txt", "Empresa", "CFE", &filtro), 0);
    EXPECT_EQ(caixa_.GetUltimoErro()->GetCodigoErro(), 867u);
    // The count stays at 1, so the third attempt ended before the generator.
    EXPECT_EQ(acesso_.Dados().Chamadas("InicializaGerador"), 1);
}

// A till downloads a company file that the file list named, byte for byte.
TEST_F(QHAcessoServidorLocal, CaixaBaixaArquivoListado) {
    // Downloads each file that the server lists for the company and compares it with the file on
    // disk.
    std::vector<std::string> arquivos;
    ASSERT_EQ(caixa_.BuscaListaArquivos("SERIE-DEMO", 0, &arquivos), 0)
        << caixa_.GetUltimoErro()->GetHr();
    // Makes sure that the loop below has at least the master file to work on; an empty list would
    // pass without checking anything.
    ASSERT_NE(std::find(arquivos.begin(), arquivos.end(), "QHMESTRE.DAT"), arquivos.end());
    for (const std::string& nome : arquivos) {
        SCOPED_TRACE(nome);
        std::vector<uint8_t> conteudo;
        // ASSERT stops at the first file that cannot be fetched; the trace gives its name.
        ASSERT_EQ(caixa_.BuscaArquivoServidor(TipoArquivoDadosEmpresa, nome, &conteudo, 0), 0)
            << caixa_.GetUltimoErro()->GetHr();
        // Binary mode, so that no line-end translation changes the bytes being compared.
        std::ifstream arquivo(pasta_.Arquivo("dados/" + nome), std::ios::binary);
        // The extra parentheses keep this from being parsed as a function declaration.
        const std::string disco((std::istreambuf_iterator<char>(arquivo)),
                                std::istreambuf_iterator<char>());
        EXPECT_EQ(std::string(conteudo.begin(), conteudo.end()), disco);
        // A file that could not be opened reads as an empty string and would match an empty
        // download; this excludes that case.
        EXPECT_FALSE(disco.empty());
    }
    // A name the list does not hold, or outside the folder, is refused.
    std::vector<uint8_t> conteudo;
    // A fresh vector is used, so the emptiness checked next means that the refusal delivered no
    // bytes.
    EXPECT_LT(caixa_.BuscaArquivoServidor(TipoArquivoDadosEmpresa, "../registro", &conteudo, 0), 0);
    EXPECT_TRUE(conteudo.empty());
}

}  // namespace

// Only a standalone invoice whose nota fiscal was not generated is removed;
// a till's coupon stays, whoever asks.
TEST_F(QHAcessoServidorLocal, RemovalTakesOnlyAnIssuedStandaloneInvoice) {
    // Three cases, one per reason: a till's coupon that was issued, a standalone invoice whose
    // nota fiscal exists, and an issued standalone invoice. Only the last one may be removed.
    const struct {
        uint8_t origem, situacao;
        bool removido;
    } casos[] = {{CQHDadosCupom::kOrigemCaixa, CQHDadosCupom::kSituacaoEmitido, false},
                 {CQHDadosCupom::kOrigemNFAvulsa, CQHDadosCupom::kSituacaoNotaFiscal, false},
                 {CQHDadosCupom::kOrigemNFAvulsa, CQHDadosCupom::kSituacaoEmitido, true}};
    // Raised before use, so the cases get 901, 902 and 903; a number of its own lets the search
    // below find exactly the coupon of that case.
    uint32_t coo = 900;
    for (const auto& c : casos) {
        CQHDadosCupom cupom;
        cupom.SetNumeroCOO(++coo);
        cupom.SetPonteiroFilial(1);
        cupom.SetPonteiroEmissorECF(1);
        cupom.SetDataMovimentacao(20261214);
        cupom.SetDataEmissao(20261214);
        cupom.SetTipoOrigem(c.origem);
        cupom.SetSituacao(c.situacao);
        // Written by the server object itself, which hands the position back.
        _REG_QH_CUPOMPS dados{};
        // The object takes the raw record, so the copy made here is released after the write.
        cupom.CopiarPara(&dados);
        _REG_QH_POSICAO_CUPOMPS posicao{};
        // An empty position asks for a new coupon. The object is a temporary that is gone after
        // this statement, before the till asks for the removal.
        ASSERT_EQ(DaPasta<CServidorCupomFiscal>()->Grava(_REG_QH_POSICAO_CUPOMPS{}, dados, &posicao),
                  0);
        CQHDadosCupom::LiberaCopia(dados);
        // Position 0 would mean that nothing usable was handed back, and the removal would then
        // fail for the wrong reason.
        ASSERT_NE(posicao.Posicao, 0u);
        const long r = caixa_.RemoveCupomFiscal(posicao);
        // The facade answers 0 when the coupon was removed and something else when it was refused;
        // the message shows origin, status and result of the case.
        EXPECT_EQ(r == 0, c.removido) << int(c.origem) << "/" << int(c.situacao) << ": " << r;
        _REG_QH_FILTRO_CUPOMPS filtro{};
        // First and last number are the same, which narrows the search to the coupon of this case.
        filtro.NumeroCOOInicial = filtro.NumeroCOOFinal = coo;
        _REG_QH_LISTA_POSICAO_CUPOMPS achados{};
        ASSERT_EQ(caixa_.BuscaPonteirosCupomFiscal(filtro, &achados), 0);
        // The folder has to agree with the answer: 0 found after a removal, 1 after a refusal. A
        // refusal that had still deleted the coupon would be caught here.
        EXPECT_EQ(achados.Quantidade, c.removido ? 0u : 1u) << int(c.origem);
        LiberaLista(&achados);
    }
}
