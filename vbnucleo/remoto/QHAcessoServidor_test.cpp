/*
 * Runs the facade in server mode against a test channel server and checks what its callers
 * receive. The fixture fills two separate stores with the same records: the local facade works on
 * one directly, and the remote facade reaches the other through the server. One test runs a table
 * of operations on both facades and compares results and error records. Others script failures or
 * read the remote store's record of calls, to check what crossed the channel and what was settled
 * without a call. Set-up order matters: the back-end factory must be in place before a facade
 * opens, and the server must be running before the remote login.
 */
#include "vbnucleo/remoto/QHAcessoServidor.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "test/support/AcessoLoginTeste.h"
#include "test/support/CredenciaisCanalTeste.h"
#include "test/support/FachadaRemotaTeste.h"
#include "test/support/ServidorCanalTeste.h"
#include "vbnucleo/arquivos/QHChaveComposta.h"
#include "vbnucleo/canal/CodificacaoCanal.h"
#include "vbnucleo/canal/StatusCanal.h"
#include "vbnucleo/registros/QHFiltrosVelmo.h"
#include "vbnucleo/remoto/CredencialCaixa.h"

namespace {

// Number of the user who logs in. The login table and the user's records in both stores must agree
// on it.
constexpr uint32_t kUsuario = 7;
// Serial number of printer 1 and the one the till credential is issued for, so the coupons stored
// in these tests name printer 1.
constexpr const char* kSerie = "SERIE-A";

// The same records in a base.
void Preenche(CDadosAcessoTeste& d) {
    CQHDadosMestre mestre;
    mestre.SetPonteiroTabPrecoProduto(3);
    d.DefineRegistro(0, mestre);
    CQHDadosFilial filial;
    filial.SetPonteiroFilial(5);
    // Stored under 5 and 8, leaving 6 free for the case in which no record is found.
    d.DefineRegistro(5, filial);
    d.DefineRegistro(8, filial);
    CQHDadosCliente cliente;
    cliente.SetPonteiroCliente(11);
    d.DefineRegistroCodigo("C1", cliente);
    CQHDadosProdutoServico produto;
    produto.SetPonteiroProdutoServico(10);
    produto.SetNomeProdutoServico("Parafuso sextavado");
    CQHDadosProdutoServicoICMS icms;
    // Two entries, so that the product carries a nested list with more than one element through
    // the encoding.
    produto.AdicionaICMS(icms);
    produto.AdicionaICMS(icms);
    d.DefineRegistro(10, produto);
    CQHDadosEmissorECF emissor;
    emissor.AdicionaAliquota(CQHDadosEmissorECFAliquota());
    // Printer 2 is stored before the serial number is set, so only printer 1, made from the same
    // variable just below, carries it.
    d.DefineRegistro(2, emissor);
    // The till's printer, whose credential lets her store its coupons.
    emissor.SetPonteiroECF(1);
    emissor.SetNumeroSerial(kSerie);
    d.DefineRegistro(1, emissor);
    d.DefineRegistroCodigo(kSerie, emissor);
    CQHDadosCupom cupom;
    cupom.SetMensagem("volte sempre");
    CQHDadosCupomItem item;
    // A text inside an item of the coupon, so that reading the coupon also exercises text at the
    // nested level.
    item.SetComplemento("azul");
    cupom.AdicionaItem(item);
    d.DefineRegistro(1, cupom);
    CQHDadosUsuario usuario;
    usuario.SetPonteiroUsuario(kUsuario);
    usuario.SetApelido("ana");
    // Not the password used to log in, which is s1 in the login table. The local facade can read
    // this stored one back, and the rows about passwords rely on that.
    usuario.SetSenha("guardada");
    usuario.AdicionaFilialAtiva(CQHDadosUsuarioFilial());
    d.DefineRegistro(kUsuario, usuario);
    // She writes DAVs, sells and invoices: the writes below pass the
    // server's rights.
    CQHDadosUsuarioPermissao permissao;
    permissao.SetPermissao_ManterDAV(1);
    permissao.SetPermissao_EmitirCupomFiscal(1);
    permissao.SetPermissao_IntegrarFT(1);
    d.DefineRegistro(kUsuario, permissao);
    CQHDadosEquipamento equipamento;
    equipamento.SetCodigo("EQ1");
    equipamento.SetDescricao("Balanca do acougue");
    d.DefineRegistro(3, equipamento);
    CQHDadosMarcaModelo marca;
    marca.SetCodigo("mod1");
    marca.SetDescricao("Modelo");
    d.DefineRegistro(2, marca);
    CQHDadosNotaFiscal nota;
    nota.SetNumeroNotaFiscal(4410);
    nota.AdicionaItem(CQHDadosNotaFiscalItem());
    d.DefineRegistro(6, nota);
}

// Holds one server, two stores and two facades. Each test starts from freshly filled stores, so a
// failure or a right scripted in one test does not reach the next.
class QHAcessoServidor : public ::testing::Test {
protected:
    void SetUp() override {
        (*usuarios)["ana"] = {"s1", kUsuario, true};
        Preenche(*direto);
        Preenche(*remoto);
        // The lambda holds the shared pointers by value, so every back end the server makes works
        // on the same remote store and login table.
        servidor = std::make_unique<CServidorCanalTeste>(
            [d = remoto, u = usuarios] { return std::make_unique<CAcessoLoginTeste>(d, u); });
        CQHAcesso::DefineFabricaBackEnd(
            [d = direto, u = usuarios](bool local) -> std::unique_ptr<CQHAcessoBase> {
                // The local facade gets a back end placed directly on its store. The remote one
                // gets the class under test, which has to go through the channel.
                if (local) return std::make_unique<CAcessoLoginTeste>(d, u);
                return std::make_unique<CQHAcessoServidor>();
            });
        ASSERT_EQ(fachadaLocal.Inicializa(DadosInicializa("01", kUsuario, 1), true), 0);
        servidor->Servidor().DefineCredenciais(std::make_shared<CCredenciaisTeste>());
        // The remote facade enters with a nickname and password, so FazLogin runs before every
        // test; the local one is opened directly with the user's number.
        ASSERT_EQ(Entra(fachadaRemota, "ana", "s1"), 0);
        // Issued for the serial number of printer 1, which the coupon writes in the tests name as
        // their printer.
        ASSERT_EQ(CCredencialCaixa::Emite(kSerie), 0);
    }
    // The factory and the credential are set through static calls and do not belong to the
    // fixture, so they have to be undone here or the next test would start with them.
    void TearDown() override {
        CQHAcesso::DefineFabricaBackEnd(nullptr);
        servidor.reset();
        CCredencialCaixa::Apaga();
    }

    // Store behind the local facade. It is kept apart from the remote one, so that a write made in
    // one mode cannot show up as a result in the other.
    std::shared_ptr<CDadosAcessoTeste> direto = std::make_shared<CDadosAcessoTeste>();
    // Store behind the server. Its call counts and last numbers show what really reached the other
    // side of the channel.
    std::shared_ptr<CDadosAcessoTeste> remoto = std::make_shared<CDadosAcessoTeste>();
    std::shared_ptr<std::map<std::string, UsuarioTeste>> usuarios =
        std::make_shared<std::map<std::string, UsuarioTeste>>();
    std::unique_ptr<CServidorCanalTeste> servidor;
    CFachadaTeste fachadaLocal;
    CFachadaTeste fachadaRemota;
};

// One operation run the same way on both facades; it compares what came out
// of its own arguments, the test compares statuses and error records.
struct Linha {
    const char* nome;
    // Returns the status and adds what came out to saidas. The values must be added in the same
    // order on each run, since the two vectors are compared element by element.
    std::function<long(CQHAcesso&, std::vector<std::string>& saidas)> executa;
    const char* diferenca;  // where the two modes differ on purpose, else null
};

// Encodes a record with the channel's own encoding, so that records and lists of different types
// can be compared as plain strings. A field the encoding left out would go unseen, and the rows
// also add the product name and the passwords by themselves.
template <class R>
std::string Bytes(const R& registro) {
    CEscritorCanal w;
    canal::Codifica(w, registro);
    return w.Saida();
}

// Each row runs first on the local facade and then on the remote one, and the local result serves
// as the expected value.
TEST_F(QHAcessoServidor, RemotoIgualALocal) {
    const Linha linhas[] = {
        {"LeMestre",
         [](CQHAcesso& f, auto& s) {
             CQHDadosMestre m;
             const long st = f.LeMestre(&m);
             s.push_back(Bytes(m));
             return st;
         },
         nullptr},
        {"LeFilial found and not found",
         [](CQHAcesso& f, auto& s) {
             CQHDadosFilial a, b;
             const long st = f.LeFilial(5, &a);
             s.push_back(Bytes(a));
             // The status of the missing branch is added as an output, because the row can return
             // only one status and returns that of the branch found.
             s.push_back(std::to_string(f.LeFilial(6, &b)));
             s.push_back(Bytes(b));
             return st;
         },
         nullptr},
        {"BuscaFiliais",
         [](CQHAcesso& f, auto& s) {
             _REG_QH_FILTRO_FILIALPS filtro{};
             T_Lista<CQHDadosFilial> lista;
             // The list starts with one element, so the row also compares what each mode does with
             // content the caller already had.
             lista.Adiciona(CQHDadosFilial());
             const long st = f.BuscaFiliais(filtro, &lista);
             s.push_back(Bytes(lista));
             return st;
         },
         nullptr},
        {"ExisteCliente by code",
         [](CQHAcesso& f, auto& s) {
             CQHDadosCliente c;
             const long st = f.ExisteCliente("C1", &c);
             s.push_back(Bytes(c));
             return st;
         },
         nullptr},
        {"LeProdutoServico with nested lists and name",
         [](CQHAcesso& f, auto& s) {
             CQHDadosProdutoServico p;
             const long st = f.LeProdutoServico(10, &p, 0xFFFF);
             s.push_back(Bytes(p));
             s.push_back(p.GetNomeProdutoServico());
             return st;
         },
         nullptr},
        {"BuscaProdutoServico with name words",
         [](CQHAcesso& f, auto& s) {
             _REG_QH_FILTRO_PRODUTO_SERVICOPS filtro{};
             // The filter holds a writable pointer to this text, so it is a named string that
             // lives until the call is over.
             std::string nome = "parafuso";
             filtro.NomeProdutoServico = nome.data();
             // The size counts the terminating zero: 8 letters give 9.
             filtro.TamanhoNome = static_cast<uint16_t>(nome.size() + 1);
             T_Lista<CQHDadosProdutoServico> lista;
             const long st = f.BuscaProdutoServico(filtro, &lista, 1);
             s.push_back(Bytes(lista));
             return st;
         },
         nullptr},
        {"BuscaCupomFiscal",
         [](CQHAcesso& f, auto& s) {
             _REG_QH_FILTRO_CUPOMPS filtro{};
             T_Lista<CQHDadosCupom> lista;
             const long st = f.BuscaCupomFiscal(filtro, &lista, 1);
             s.push_back(Bytes(lista));
             return st;
         },
         nullptr},
        {"LePonteirosEmissorECF",
         [](CQHAcesso& f, auto& s) {
             const uint32_t numeros[] = {1, 2};
             T_Lista<CQHDadosEmissorECF> lista;
             const long st = f.LePonteirosEmissorECF(2, numeros, &lista, 1);
             s.push_back(Bytes(lista));
             return st;
         },
         nullptr},
        {"GravaPVDAV with its out key",
         [](CQHAcesso& f, auto& s) {
             CQHDadosPVDAV documento;
             documento.SetTipoPVDAV(CQHDadosPVDAV::kTipoDAV);
             documento.SetMensagem("entregar a tarde");
             // Starts at 99 and not at 0, so a mode that left the key untouched would differ from
             // one that set it to 0.
             uint64_t chave = 99;
             const long st = f.GravaPVDAV(0, &documento, &chave);
             s.push_back(std::to_string(chave));
             return st;
         },
         nullptr},
        {"GravaListaCupomFiscal",
         [](CQHAcesso& f, auto& s) {
             T_Lista<CQHDadosCupom> lista;
             lista.Adiciona(CQHDadosCupom());
             lista.GetRef(0).SetMensagem("um");
             // Names the printer whose credential was issued in SetUp, which is what lets the
             // remote write through.
             lista.GetRef(0).SetPonteiroEmissorECF(1);
             const long st = f.GravaListaCupomFiscal(&lista);
             s.push_back(Bytes(lista));
             return st;
         },
         nullptr},
        {"LeUsuario",
         [](CQHAcesso& f, auto& s) {
             CQHDadosUsuario u;
             const long st = f.LeUsuario(kUsuario, &u);
             s.push_back(Bytes(u));
             // This is the output in which the two modes are meant to differ; the statuses must
             // still agree.
             s.push_back(u.GetSenha());
             return st;
         },
         "the password never leaves the server"},
        {"BuscaUsuarios checking a password",
         [](CQHAcesso& f, auto& s) {
             _REG_QH_FILTRO_USUARIOPS filtro{};
             std::strcpy(filtro.Apelido, "ana");
             // The login password and not the stored one, since the filter asks for the password
             // to be checked.
             std::strcpy(filtro.Senha, "s1");
             filtro.VerificaSenha = 1;
             T_Lista<CQHDadosUsuario> lista;
             const long st = f.BuscaUsuarios(filtro, &lista);
             s.push_back(Bytes(lista));
             for (int i = 0; i < lista.GetQuantidade(); ++i) s.push_back(lista.GetRef(i).GetSenha());
             return st;
         },
         "the password never leaves the server"},
        {"BuscaEquipamentos",
         [](CQHAcesso& f, auto& s) {
             _REG_QH_FILTRO_EQUIPAMENTOPS filtro{};
             std::strcpy(filtro.Codigo, "EQ1");
             T_Lista<CQHDadosEquipamento> lista;
             const long st = f.BuscaEquipamentos(filtro, &lista);
             s.push_back(Bytes(lista));
             return st;
         },
         nullptr},
        {"BuscaMarcaModelo with its code",
         [](CQHAcesso& f, auto& s) {
             std::string codigo = "mod1";
             _REG_QH_FILTRO_MARCA_MODELOPS filtro{};
             filtro.Tipos = 3;
             filtro.Codigo = codigo.data();
             // Counts the terminating zero as well: 4 characters give 5.
             filtro.TamanhoCodigo = static_cast<uint16_t>(codigo.size() + 1);
             T_Lista<CQHDadosMarcaModelo> lista;
             const long st = f.BuscaMarcaModelo(filtro, &lista);
             s.push_back(Bytes(lista));
             return st;
         },
         nullptr},
        {"BuscaListaNotaFiscal",
         [](CQHAcesso& f, auto& s) {
             _REG_QH_FILTRO_NOTA_FISCALPS filtro{};
             filtro.DataInicial = 20120101;
             filtro.DataFinal = 20121231;
             T_Lista<CQHDadosNotaFiscal> lista;
             const long st = f.BuscaListaNotaFiscal(&filtro, &lista);
             s.push_back(Bytes(lista));
             return st;
         },
         nullptr},
    };
    for (const Linha& linha : linhas) {
        SCOPED_TRACE(linha.nome);
        std::vector<std::string> local, remota;
        const long stLocal = linha.executa(fachadaLocal, local);
        const long stRemoto = linha.executa(fachadaRemota, remota);
        EXPECT_EQ(stLocal, stRemoto);
        // Compares the error record of the last call each row made, so in a row with two calls the
        // first one's record is not compared.
        EXPECT_TRUE(*fachadaLocal.GetUltimoErro() == *fachadaRemota.GetUltimoErro());
        if (linha.diferenca == nullptr) {
            EXPECT_EQ(local, remota);
        } else {
            // In these rows equal outputs are the failure: they would mean that the password had
            // crossed the channel.
            EXPECT_NE(local, remota) << linha.diferenca;
        }
    }
    // What the writes stored arrived whole.
    ASSERT_EQ(remoto->Gravados<CQHDadosPVDAV>().size(), 1u);
    // The row ran once on each facade, so the remote store holds exactly one document, and its
    // text shows that the content arrived and not only the status.
    EXPECT_EQ(remoto->Gravados<CQHDadosPVDAV>()[0].GetMensagem(), "entregar a tarde");
    ASSERT_EQ(remoto->Gravados<CQHDadosCupom>().size(), 1u);
    // The two stores are filled independently, so equality here means that the coupon sent through
    // the channel was stored the same as the one written directly.
    EXPECT_TRUE(remoto->Gravados<CQHDadosCupom>()[0] == direto->Gravados<CQHDadosCupom>()[0]);
}

TEST_F(QHAcessoServidor, FalhasEAvisosRoteirizadosChegamIguais) {
    for (auto* d : {direto.get(), remoto.get()}) {
        // The same script goes to both stores: status -7 with server code 1999 for the failure,
        // code 555 for the warning.
        d->DefineFalha("LeCliente", -7, 1999);
        d->DefineAviso("LeVendedor", 555);
    }
    // The casts give both pointers the common type that the braced list needs.
    for (CQHAcesso* f : {static_cast<CQHAcesso*>(&fachadaLocal), static_cast<CQHAcesso*>(&fachadaRemota)}) {
        CQHDadosCliente c;
        EXPECT_EQ(f->LeCliente(1, &c), -7);
        EXPECT_EQ(f->GetUltimoErro()->GetCodigoServidor(), 1999u);
        CQHDadosVendedor v;
        // A warning leaves the status at 0, so only the code in the error record tells it from a
        // plain success.
        EXPECT_EQ(f->LeVendedor(1, &v), 0);
        EXPECT_EQ(f->GetUltimoErro()->GetCodigoErro(), 555u);
    }
}

TEST_F(QHAcessoServidor, FlagsDeTabelasEGruposGanham0x5000MasZeroFicaZero) {
    const struct {
        uint32_t pedido, enviado;
    } casos[] = {{0, 0}, {0x0004, 0x5004}, {0x0200, 0x5200}};
    CQHDadosUsuarioPermissao permissao;
    // Preenche does not grant this right. It is added to the remote store alone, since the local
    // facade takes no part in this test.
    permissao.SetPermissao_ImportarCadatros(1);
    remoto->DefineRegistro(kUsuario, permissao);
    for (const auto& caso : casos) {
        EXPECT_EQ(fachadaRemota.AtualizarBaseDados(caso.pedido), 0);
        // Read on the server's side, so it checks the number that was sent and not the one the
        // caller passed.
        EXPECT_EQ(remoto->UltimosNumeros("AtualizarBaseDados"),
                  std::vector<uint64_t>{caso.enviado});
        std::vector<std::string> arquivos;
        EXPECT_EQ(fachadaRemota.BuscaListaArquivos("pasta", caso.pedido, &arquivos), 0);
        EXPECT_EQ(remoto->UltimosNumeros("BuscaListaArquivos"),
                  std::vector<uint64_t>{caso.enviado});
    }
}

TEST_F(QHAcessoServidor, OCupomDeOrigem8Ou32SemChaveGanhaAChaveDaPosicao) {
    const struct {
        uint8_t origem;
        uint64_t chaveAntes;
        bool ganha;
    } casos[] = {{8, 0, true}, {32, 0, true}, {1, 0, false}, {8, 77, false}};
    // The first two cases earn a key by their origin. The third has another origin, and the fourth
    // already has key 77, so both keep what they had.
    for (const auto& caso : casos) {
        CQHDadosCupom cupom;
        // Of the printer whose till credential the session holds.
        cupom.SetPonteiroEmissorECF(1);
        cupom.SetTipoOrigem(caso.origem);
        cupom.SetChaveCompostaCupomFiscal(caso.chaveAntes);
        cupom.SetDataEmissao(20261214);
        cupom.SetPosicao(31);
        EXPECT_EQ(fachadaRemota.GravaCupomFiscal(&cupom), 0);
        // The expected key is built by the same function with 514 written out, so a change of the
        // module number in the operation shows up here.
        const uint64_t esperada =
            caso.ganha ? CQHChaveComposta::CreateChaveComposta(TipoChaveDiaria, 514, 20261214, 31)
                       : caso.chaveAntes;
        // Printed as an int because an 8-bit value would come out as a character.
        EXPECT_EQ(cupom.GetChaveCompostaCupomFiscal(), esperada) << int(caso.origem);
    }
}

// A status of 0 alone would not show that the call was skipped, so the counts on the remote store
// are checked as well.
TEST_F(QHAcessoServidor, ListasVaziasAGravarNaoChamamOServidor) {
    T_Lista<CQHDadosTrocaOperador> trocas;
    EXPECT_EQ(fachadaRemota.GravaListaTrocaOperador(&trocas), 0);
    T_Lista<CQHDadosCupom> cupons;
    EXPECT_EQ(fachadaRemota.GravaListaCupomFiscal(&cupons), 0);
    T_Lista<CQHDadosAtalho> atalhos;
    EXPECT_EQ(fachadaRemota.GravaAtalhos(&atalhos), 0);
    T_Lista<CQHDadosEmissorECF> emissores;
    // With a count of 0 the positions may be null, since they are never read.
    EXPECT_EQ(fachadaRemota.LePonteirosEmissorECF(0, nullptr, &emissores, 0), 0);
    EXPECT_EQ(remoto->Chamadas("GravaListaTrocaOperador"), 0);
    EXPECT_EQ(remoto->Chamadas("GravaListaCupomFiscal"), 0);
    EXPECT_EQ(remoto->Chamadas("GravaAtalhos"), 0);
    EXPECT_EQ(remoto->Chamadas("LePonteirosEmissorECF"), 0);
}

// Goes through the four ways in which a result list treats what the caller had in it; which one
// applies depends on the operation.
TEST_F(QHAcessoServidor, ListasQueGuardamOQueOChamadorTinha) {
    // Replaced only when found: an empty answer keeps the caller's list.
    T_Lista<CQHDadosBaseDados> empresas;
    empresas.Adiciona(CQHDadosBaseDados());
    // The test defines no company, so the answer is empty and the single element put in beforehand
    // must still be there.
    EXPECT_EQ(fachadaRemota.GetListaEmpresas(&empresas), 0);
    EXPECT_EQ(empresas.GetQuantidade(), 1);
    // Replaced when found: the answer alone, read into the caller's list.
    CQHDadosControleEmissorECF log;
    log.SetNumeroCOO(7);
    remoto->DefineRegistro(1, log);
    T_Lista<CQHDadosControleEmissorECF> logs;
    logs.Adiciona(CQHDadosControleEmissorECF());
    // Two elements go in and one record is found: a final count of 1 can only mean replacement, as
    // appending would give 3.
    logs.Adiciona(CQHDadosControleEmissorECF());
    EXPECT_GE(fachadaRemota.BuscaLogCOO(_REG_QH_FILTRO_LOG_COOPS{}, &logs), 0);
    ASSERT_EQ(logs.GetQuantidade(), 1);
    EXPECT_EQ(logs.GetRef(0).GetNumeroCOO(), 7u);
    // Appended.
    CQHDadosTrocaOperador troca;
    troca.SetNumeroCOO(5);
    remoto->DefineRegistro(1, troca);
    T_Lista<CQHDadosTrocaOperador> trocas;
    trocas.Adiciona(CQHDadosTrocaOperador());
    _REG_QH_FILTRO_TROCA_OPERADORPS filtro{};
    EXPECT_EQ(fachadaRemota.BuscaTrocaOperador(filtro, &trocas), 0);
    ASSERT_EQ(trocas.GetQuantidade(), 2);
    // The found record comes second, after the caller's own element, so its position is checked
    // along with its content.
    EXPECT_EQ(trocas.GetRef(1).GetNumeroCOO(), 5u);
    // Emptied first.
    T_Lista<CQHDadosFilial> filiais;
    filiais.Adiciona(CQHDadosFilial());
    // With the branches removed the answer is empty, and the list must still lose the element the
    // caller put in.
    remoto->RemoveRegistros<CQHDadosFilial>();
    _REG_QH_FILTRO_FILIALPS filtroFilial{};
    EXPECT_EQ(fachadaRemota.BuscaFiliais(filtroFilial, &filiais), 0);
    EXPECT_EQ(filiais.GetQuantidade(), 0);
}

TEST_F(QHAcessoServidor, AsOperacoesDeAvisoNaoChamamOServidor) {
    // Compared with the count at the start and not with 0, so that calls made during set-up do not
    // matter.
    const auto antes = remoto->TotalChamadas();
    CQHDadosTrocaOperador troca;
    uint64_t chave = 0;
    EXPECT_EQ(fachadaRemota.GravaTrocaOperador(0, &troca, &chave), 0);
    // These operations return 0 and tell the caller what happened only through the code, 346 here
    // and 340 for the next one.
    EXPECT_EQ(fachadaRemota.GetUltimoErro()->GetCodigoErro(), 346u);
    T_Lista<CQHDadosCupom> cupons;
    EXPECT_EQ(fachadaRemota.SetIntegracaoBaseServidorCupomFiscal(&cupons), 0);
    EXPECT_EQ(fachadaRemota.GetUltimoErro()->GetCodigoErro(), 340u);
    EXPECT_EQ(remoto->TotalChamadas(), antes);
}

TEST_F(QHAcessoServidor, AIntegracaoDeNotaDeixaOStatusNoRegistroDeErro) {
    CQHDadosCupomNotaFiscal nota;
    EXPECT_EQ(fachadaRemota.GravaIntegracaoNotaFiscal(1, &nota), 0);
    // The method returns 0 on both outcomes, so this status is the one the facade hands on: 0 now,
    // and -9 once the failure is scripted.
    EXPECT_EQ(fachadaRemota.GetUltimoErro()->GetHr(), 0);
    EXPECT_EQ(fachadaRemota.GetUltimoErro()->GetCodigoServidor(), 1153u);
    remoto->DefineFalha("GravaIntegracaoNotaFiscal", -9);
    EXPECT_EQ(fachadaRemota.GravaIntegracaoNotaFiscal(1, &nota), -9);
    EXPECT_EQ(fachadaRemota.GetUltimoErro()->GetCodigoServidor(), 1153u);
}

TEST_F(QHAcessoServidor, FalhasDeTransferenciaSaoErros) {
    remoto->DefineFalha("BuscaArquivoServidor", -3);
    std::vector<uint8_t> conteudo;
    EXPECT_EQ(fachadaRemota.BuscaArquivoServidor(TipoArquivoDadosEmpresa, "a.txt", &conteudo, 0), -3);
    // The status stays -3; what the transfer operations add is the error type.
    EXPECT_EQ(fachadaRemota.GetUltimoErro()->GetTipoErro(), CQHDadosErro::kErro);
    // A name with a folder in it never reaches the server objects.
    for (const char* nome : {"../a.txt", "pasta/a.txt", "..", ""}) {
        EXPECT_EQ(fachadaRemota.BuscaArquivoServidor(TipoArquivoDadosEmpresa, nome, &conteudo, 0),
                  canal::kAcessoNegado)
            << nome;
    }
    // Refused for its file type, since the name itself is a plain one.
    EXPECT_EQ(fachadaRemota.EnviaArquivoServidor(TipoArquivoInstalacao, "a.txt", 0, {1}),
              canal::kAcessoNegado);
    // The single call is the scripted failure at the start; the four refused names added none.
    EXPECT_EQ(remoto->Chamadas("BuscaArquivoServidor"), 1);
    EXPECT_EQ(remoto->Chamadas("EnviaArquivoServidor"), 0);
}

// Shows where the two groups of empty lists part: one is settled before the server object is
// taken, the other after it.
TEST_F(QHAcessoServidor, SemServidorAsListasDoCupomFalhamEAsDoMestreNao) {
    servidor->Servidor().Encerra();
    CFachadaTeste fachada;
    // The result is not checked, because with the server closed the facade cannot be expected to
    // open normally.
    fachada.Inicializa(DadosInicializa("01", kUsuario, 1), false);
    T_Lista<CQHDadosTrocaOperador> trocas;
    EXPECT_EQ(fachada.GravaListaTrocaOperador(&trocas), 0);
    T_Lista<CQHDadosCupom> cupons;
    // The list is empty here too, but the coupon object has to be taken first, and that is what
    // fails. The error record then names the coupon server, 1153.
    EXPECT_EQ(fachada.GravaListaCupomFiscal(&cupons), canal::kServidorIndisponivel);
    EXPECT_EQ(fachada.GetUltimoErro()->GetCodigoServidor(), 1153u);
}

}  // namespace
