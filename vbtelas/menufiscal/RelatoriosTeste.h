/*
 * Lets a test script and inspect the data service through one shared EstadoRelatoriosTeste. SetUp
 * installs a factory whose back ends all hold that state: the test writes answers into it, and the
 * overrides read them and record what they were asked. Every override but LeMestreFilial calls
 * CQHAcessoTeste first and touches the state only on a clean answer, so scripted failures pass
 * through. The hooks and environment variables are process-wide, so TearDown has to undo them
 * before another fixture starts.
 */
#pragma once
// Fixture of the report screens' logic tests: its own settings store with
// the ERP's folder and "LocalVelmo", the shipped messages, a scripted
// presenter, the report program's start and the random source recorded,
// and a test back end that answers the ERP report initialisation, the
// summary maps by day, the form's path and the branch master as the data
// service would.

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "plataforma/GravacaoAtomica.h"
#include "plataforma/Registro.h"
#include "test/support/AcessoTeste.h"
#include "test/support/ApresentadorFalso.h"
#include "test/support/PastaTemporaria.h"
#include "vbnucleo/acesso/QHBaseParaRotinas.h"
#include "vbnucleo/fiscais/ServidorRelatorios.h"
#include "vbnucleo/integracao/QHVQDadosRelatorioInicializao.h"
#include "vbnucleo/registros/QHDadosErro.h"
#include "vbnucleo/registros/QHDadosFiltroRelCuponsEmitidos.h"
#include "vbnucleo/registros/QHDadosFiltroRelMapaResumo.h"
#include "vbnucleo/registros/QHDadosInicializacaoOut.h"
#include "vbnucleo/registros/QHDadosMapaResumo.h"
#include "vbnucleo/registros/QHDadosMestreFilial.h"
#include "vbtelas/menufiscal/LogicaImpressaoMapaResumo.h"
#include "vbtelas/menufiscal/LogicaRelatorio.h"

// What the scripted data service holds and saw.
struct EstadoRelatoriosTeste {
    // Placed inside the initialisation record; the call itself still returns 1, so a test can have
    // the service answer and the ERP refuse.
    int32_t retornoInicializacao = 1;
    std::string relatorio = "REL-CFE";
    std::vector<std::string> componentes;  // of each ERP initialisation
    std::set<uint32_t> diasComMapas;
    // Read by BuscaNumeroRelatorioMap and written by GravaImpressaoMapaResumo; a test may also
    // fill it beforehand to stand for a form already printed.
    std::map<uint32_t, uint32_t> numeroPorDia;  // recorded forms
    std::string caminhoFormulario;
    // Keeps each recorded form in order, repeats included, whereas numeroPorDia holds only the
    // last number of a day.
    std::vector<_REG_QH_CTRL_IMPRESSAO_MAPA_RESUMOPS> impressos;
    CQHDadosMestreFilial mestre;
    // Counts only the writes that were accepted, not the attempts.
    int gravacoesMestre = 0;
    // The coupons-issued report: the file name asked for, whether the base
    // writes the file where this machine's report program reads it (a
    // server of this machine and user), the server's file, the names
    // fetched and removed.
    std::string nomeEmitido;
    bool escreveLocal = false;
    std::string conteudoServidor = "RELATORIO\tCFE\tServidor\r\n";
    std::vector<std::string> buscados, removidos;
};

class AcessoRelatoriosTeste : public CQHAcessoTeste {
public:
    // The scripted data go to the base and the state stays here. Both are shared pointers, so
    // several back ends can work on the same state and none outlives it.
    AcessoRelatoriosTeste(std::shared_ptr<CDadosAcessoTeste> dados,
                          std::shared_ptr<EstadoRelatoriosTeste> estado)
        : CQHAcessoTeste(std::move(dados)), e_(std::move(estado)) {}

    int InicializaRelatorio(CQHVQDadosRelatorioInicializao* d, CQHDadosErro* erro) override {
        const int r = CQHAcessoTeste::InicializaRelatorio(d, erro);
        if (!Respondeu(r, erro)) return r;
        // Reached only on a clean answer, so an initialisation with a scripted failure leaves no
        // component behind.
        e_->componentes.push_back(d->GetComponente());
        d->SetRetorno(e_->retornoInicializacao);
        d->SetRelatorio(e_->relatorio);
        return 1;
    }
    int BuscaMapaResumo(const _REG_QH_FILTRO_MAPA_RESUMOPS& f, T_Lista<CQHDadosMapaResumo>* l,
                        CQHDadosErro* erro) override {
        const int r = CQHAcessoTeste::BuscaMapaResumo(f, l, erro);
        if (!Respondeu(r, erro)) return r;
        l->RemoveTodos();
        // Only a filter of a single day can find a map. With day 5 in the set, a filter from 5 to
        // 5 gives one blank map, while 5 to 9 gives an empty list; both succeed.
        if (f.DataInicial == f.DataFinal && e_->diasComMapas.count(f.DataInicial))
            l->Adiciona(CQHDadosMapaResumo());
        return 1;
    }
    // Does not go through the base, so a failure scripted there has no effect here: it succeeds
    // for any branch with the one master held in the state.
    int LeMestreFilial(uint32_t, CQHDadosMestreFilial* m, uint16_t, CQHDadosErro* erro) override {
        if (erro) erro->Limpar();
        *m = e_->mestre;
        return 1;
    }
    int GravaMestreFilial(uint32_t, CQHDadosMestreFilial* m, CQHDadosErro* erro) override {
        // The branch is passed on as 0 whichever was asked for, and a single master is kept, so
        // the next LeMestreFilial returns this one for every branch.
        const int r = CQHAcessoTeste::GravaMestreFilial(0, m, erro);
        if (!Respondeu(r, erro)) return r;
        e_->mestre = *m;
        ++e_->gravacoesMestre;
        return 1;
    }
    int ImprimeMapaResumo(const _REG_QH_CTRL_IMPRESSAO_MAPA_RESUMOPS& c, std::string* caminho,
                          CQHDadosErro* erro) override {
        const int r = CQHAcessoTeste::ImprimeMapaResumo(c, caminho, erro);
        if (!Respondeu(r, erro)) return r;
        *caminho = e_->caminhoFormulario;
        return 1;
    }
    int BuscaNumeroRelatorioMap(_REG_QH_CTRL_IMPRESSAO_MAPA_RESUMOPS* c,
                                CQHDadosErro* erro) override {
        const int r = CQHAcessoTeste::BuscaNumeroRelatorioMap(c, erro);
        if (!Respondeu(r, erro)) return r;
        const auto i = e_->numeroPorDia.find(c->DataMovimentacao);
        // A day without a recorded form is not an error: the call succeeds with number 0.
        c->NumeroRelatorio = i == e_->numeroPorDia.end() ? 0 : i->second;
        return 1;
    }
    int GravaImpressaoMapaResumo(_REG_QH_CTRL_IMPRESSAO_MAPA_RESUMOPS* c,
                                 CQHDadosErro* erro) override {
        const int r = CQHAcessoTeste::GravaImpressaoMapaResumo(c, erro);
        if (!Respondeu(r, erro)) return r;
        e_->impressos.push_back(*c);
        // Makes the lookup remember: after form 7 is recorded for a day, BuscaNumeroRelatorioMap
        // answers 7 for it, and a later form for the same day replaces that number.
        e_->numeroPorDia[c->DataMovimentacao] = c->NumeroRelatorio;
        return 1;
    }

    int EmiteRelatorioCuponsEmitidos(const std::string& nome, const std::string& razao,
                                     const std::string& relatorio,
                                     CQHDadosFiltroRelCuponsEmitidos* filtro,
                                     CQHDadosErro* erro) override {
        const int r =
            CQHAcessoTeste::EmiteRelatorioCuponsEmitidos(nome, razao, relatorio, filtro, erro);
        if (!Respondeu(r, erro)) return r;
        e_->nomeEmitido = nome;
        // The local file holds "LOCAL", unlike conteudoServidor, so a test can tell from the text
        // which copy was used.
        if (e_->escreveLocal)
            gravacao::Grava(CServidorRelatorios::CaminhoRelatorio(GetEmpresa(), nome), "LOCAL");
        return r;
    }
    int BuscaArquivoServidor(TipoArquivoServidor tipo, const std::string& nome,
                             std::vector<uint8_t>* conteudo, uint32_t opcoes,
                             CQHDadosErro* erro) override {
        const int r = CQHAcessoTeste::BuscaArquivoServidor(tipo, nome, conteudo, opcoes, erro);
        if (!Respondeu(r, erro)) return r;
        e_->buscados.push_back(nome);
        // Replaces whatever the base put in the buffer, so every name gets the same content.
        conteudo->assign(e_->conteudoServidor.begin(), e_->conteudoServidor.end());
        return r;
    }
    int RemoveArquivoServidor(TipoArquivoServidor tipo, const std::string& nome, uint32_t opcoes,
                              CQHDadosErro* erro) override {
        const int r = CQHAcessoTeste::RemoveArquivoServidor(tipo, nome, opcoes, erro);
        // A removal that failed or warned is returned as it came and not recorded.
        if (Respondeu(r, erro)) e_->removidos.push_back(nome);
        return r;
    }

private:
    // The base answered as asked (no scripted failure or warning).
    static bool Respondeu(int r, CQHDadosErro* erro) {
        // A nonzero return is not enough: with r = 1 and an error code of 5 this is false, and the
        // override hands back the 1 with its warning untouched. A null erro leaves only the return
        // value to judge by.
        return r != 0 && (erro == nullptr || erro->GetCodigoErro() == 0);
    }
    std::shared_ptr<EstadoRelatoriosTeste> e_;
};

class RelatoriosTeste : public ::testing::Test {
protected:
    void SetUp() override {
        // The environment comes first because the registry writes below must land in the store
        // inside the temporary folder.
        setenv("VB_REGISTRY", pasta.Arquivo("registro").c_str(), 1);
        setenv("TMPDIR", pasta.Caminho().c_str(), 1);
        ASSERT_TRUE(Registro::GravaTexto(Colmeia::Maquina, "SOFTWARE\\ZV Revevuvo", "Mensagens",
                                         VB_SOURCE_DIR "/dados"));
        ASSERT_TRUE(Registro::GravaTexto(Colmeia::Maquina, "SOFTWARE\\ZV Revevuvo", "LocalVelmo",
                                         pasta.Caminho() + "/velmo"));
        pastaERP = pasta.Caminho() + "/erp/";
        DefinePastaERP(pastaERP);
        // The factory captures copies of the shared pointers instead of this, so a back end still
        // alive after the fixture keeps valid data.
        auto dados = instala.PtrDados();
        auto e = estado;
        CQHAcesso::DefineFabricaBackEnd([dados, e](bool) -> std::unique_ptr<CQHAcessoBase> {
            return std::make_unique<AcessoRelatoriosTeste>(dados, e);
        });
        LogicaRelatorio::DefinePerfil("TesteRelatorios");
        // This hook and the opener below capture this, so TearDown must clear them before the
        // fixture is destroyed. erroInicio is read at each start, so a test can change it after
        // SetUp.
        LogicaRelatorio::DefineInicioPrograma([this](const std::vector<std::string>& a) {
            inicios.push_back(a);
            return erroInicio;
        });
        LogicaImpressaoMapaResumo::DefineAbridor([this](const std::string& c) {
            abertos.push_back(c);
            return 1;
        });
        CQHDadosInicializacaoOut empresa;
        empresa.SetRazaoSocial("Empresa Demo Ltda");
        instala.Dados().DefineRegistro(0u, empresa);
        // Comes last, once the factory and the company record it may need are in place. If it
        // fails the test body is skipped, but TearDown still runs.
        ASSERT_EQ(dono.Inicializa("EMP01", 1, 1), 0);
    }
    void TearDown() override {
        LogicaRelatorio::DefineInicioPrograma({});
        // SetUp does not set the random source; clearing it here keeps one set by a test from
        // reaching the next.
        LogicaRelatorio::DefineFonteAleatoria({});
        LogicaRelatorio::DefinePerfil({});
        LogicaImpressaoMapaResumo::DefineAbridor({});
        // The owner is closed while the test factory is still installed, and the environment
        // variables are dropped last.
        dono.Finaliza();
        CQHAcesso::DefineFabricaBackEnd(nullptr);
        unsetenv("TMPDIR");
        unsetenv("VB_REGISTRY");
    }

    // A failed assertion here returns from this helper only, so the caller goes on with the
    // failure recorded. The parameter hides the member of the same name, which a static method
    // could not use anyway.
    static void DefinePastaERP(const std::string& pasta) {
        ASSERT_TRUE(Registro::GravaTexto(
            Colmeia::Maquina, "SOFTWARE\\ZV Revevuvo\\Velmo Empresarial", "Path", pasta));
    }
    // Numbers of the message boxes in the order shown; Textos gives their texts at the same
    // indexes.
    std::vector<int32_t> Mensagens() const {
        std::vector<int32_t> n;
        for (const auto& c : apresentador.caixas) n.push_back(c.numero);
        return n;
    }
    std::vector<std::string> Textos() const {
        std::vector<std::string> t;
        for (const auto& c : apresentador.caixas) t.push_back(c.texto);
        return t;
    }

    // Declared first so that the folder is destroyed last, after the members that may still use
    // files in it.
    PastaTemporaria pasta;
    std::string pastaERP;
    ApresentadorFalso apresentador;
    CInstalaAcessoTeste instala;
    // A reference into instala, which must therefore stay declared above it.
    CDadosAcessoTeste& dados = instala.Dados();
    std::shared_ptr<EstadoRelatoriosTeste> estado = std::make_shared<EstadoRelatoriosTeste>();
    std::vector<std::vector<std::string>> inicios;
    int erroInicio = 0;
    std::vector<std::string> abertos;
    CQHBaseParaRotinas dono;
};
