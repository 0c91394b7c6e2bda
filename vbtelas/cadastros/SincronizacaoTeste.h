/*
 * Lets the synchronisation controller run against two scripted facades, one as the server and one
 * as the local base. SetUp gives the controller a factory that wraps either facade in an
 * ObjetoDadosFalso, so its calls land in FachadaFalsa. There an operation first logs itself in
 * chamadas and then answers from the public fields the test has filled. A successful mark takes
 * the marked kind off the pending list, so that a later search sees the progress. The remaining
 * helpers work directly on the files of the installation folder.
 */
#pragma once
// Fixture of the synchronisation controller's tests: an installation folder
// with its replicated base, the fake clock (lock and delete retries never
// wait), and fake facades for the server and the local base: a scripted file
// list and files, pending lists, writes accepted or refused, and a log of
// the calls.

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "vbnucleo/acesso/QHBaseParaRotinas.h"
#include "vbnucleo/acesso/QHBufferDados.h"
#include "vbnucleo/arquivos/BaseTeste.h"
#include "vbnucleo/arquivos/QHControleArqReplicacao.h"
#include "vbnucleo/base/QHTrace.h"
#include "vbnucleo/registros/QHDadosFiltroRelMapaResumo.h"
#include "vbnucleo/registros/QHFiltrosCupom.h"
#include "vbnucleo/registros/QHFiltrosMestre.h"
#include "vbtelas/cadastros/QHControleSincronizacao.h"

// One fake facade; the tests use one as the server and another as the local base.
class FachadaFalsa : public CQHBufferDados {
public:
    // --- Server side ---
    long statusLista = 0;
    // The names served for any serial and any groups; those two are logged but select nothing.
    std::vector<std::string> nomes;
    // Keyed by name alone, so the same name under two file types gives the same content.
    std::map<std::string, std::string> arquivos;  // what BuscaArquivoServidor serves
    uint32_t filialECF = 0;                       // branch of the printer, 0 none
    std::string logo;
    long statusLogo = 0;
    // The key is the method's name: with statusGravacao["GravaListaCupomFiscal"] = -5 that write
    // answers -5 and the others still 0.
    std::map<std::string, long> statusGravacao;  // by operation name; 0 when absent
    // Copies in the order received, including those answered with a failure status.
    std::vector<CQHDadosInfoSincronizacao> sincronizacoes;
    long statusSincronizacao = 0;  // of AtualizaDataSincronizacao
    // --- Local side ---
    T_Lista<CQHDadosCupom> cupons;
    // Like cupons and the next three lists, this is what the search returns and what a successful
    // mark empties.
    T_Lista<CQHDadosCupomMovimentoCaixa> movimentos;
    T_Lista<CQHDadosChequeRecebido> cheques;
    T_Lista<CQHDadosControleEmissorECF> logs;
    T_Lista<CQHDadosTrocaOperador> trocas;
    T_Lista<CQHDadosMapaResumo> mapas;
    // Used by BuscaCupomFiscal alone; the other five searches of pending records answer 0.
    long statusBusca = 0;
    // Keyed like statusGravacao. Any value other than 0, even a positive one, leaves the pending
    // list as it was.
    std::map<std::string, long> statusMarca;
    // Runs inside each file fetch (a download in progress).
    std::function<void()> aoBuscarArquivo;
    // The summary-map lists the server got.
    std::vector<T_Lista<CQHDadosMapaResumo>> mapasGravados;
    // Every call, in order, with what it carried.
    std::vector<std::string> chamadas;

    // A negative status returns before the caller's list is touched; zero or a positive one
    // replaces its content.
    long BuscaListaArquivos(const std::string& serie, uint32_t grupos,
                            std::vector<std::string>* lista) override {
        chamadas.push_back("BuscaListaArquivos " + serie + " " + std::to_string(grupos));
        if (statusLista < 0) return statusLista;
        *lista = nomes;
        return statusLista;
    }
    long BuscaArquivoServidor(TipoArquivoServidor tipo, const std::string& nome,
                              std::vector<uint8_t>* conteudo, uint32_t) override {
        chamadas.push_back("BuscaArquivoServidor " + std::to_string(tipo) + " " + nome);
        // Runs after the logging and before the lookup, so the hook may still add, change or
        // remove the very file being fetched.
        if (aoBuscarArquivo) aoBuscarArquivo();
        auto it = arquivos.find(nome);
        // The cast to int32_t makes the value negative. Where long has 64 bits, the unsigned value
        // would otherwise stay positive, at 2147942402, and pass for a success.
        if (it == arquivos.end()) return static_cast<int32_t>(0x80070002u);
        conteudo->assign(it->second.begin(), it->second.end());
        return 0;
    }
    // Succeeds even when filialECF is 0, so a printer without a branch shows as branch 0 and not
    // as a failed read.
    long LeEmissorECFFromSerial(const std::string& serie, CQHDadosEmissorECF* emissor,
                                uint8_t) override {
        chamadas.push_back("LeEmissorECFFromSerial " + serie);
        emissor->SetPonteiroFilial(filialECF);
        emissor->SetNumeroSerial(serie);
        return 0;
    }
    long GetLogoFilial(uint32_t filial, T_Lista<uint8_t>* bytes) override {
        chamadas.push_back("GetLogoFilial " + std::to_string(filial));
        if (statusLogo < 0) return statusLogo;
        // Appends without clearing, so the result equals logo only when the caller's list comes in
        // empty. An empty logo gives 0 and no bytes.
        for (char c : logo) bytes->Adiciona(static_cast<uint8_t>(c));
        return 0;
    }
    long AtualizaDataSincronizacao(CQHDadosInfoSincronizacao* informacao) override {
        chamadas.push_back("AtualizaDataSincronizacao");
        // Stored whatever the status, so the size of this list counts attempts, not successes.
        sincronizacoes.push_back(*informacao);
        return statusSincronizacao;
    }

// One macro argument gives the method's name, its log text and its key in statusGravacao, so the
// three cannot drift apart. A list of two coupons logs "GravaListaCupomFiscal 2". Just the count
// is kept, not the records.
#define VB_GRAVA_FALSA(Operacao, Tipo)                                              \
    long Operacao(T_Lista<Tipo>* lista) override {                                  \
        chamadas.push_back(#Operacao " " + std::to_string(lista->GetQuantidade())); \
        return statusGravacao[#Operacao];                                           \
    }
// Status 0 empties the facade's whole list, whichever records were passed: marking two of five
// pending ones clears all five. Another status keeps them pending for the next search.
#define VB_MARCA_FALSA(Operacao, Tipo, Membro)                                      \
    long Operacao(T_Lista<Tipo>* lista) override {                                  \
        chamadas.push_back(#Operacao " " + std::to_string(lista->GetQuantidade())); \
        const long status = statusMarca[#Operacao];                                 \
        if (status == 0) Membro.RemoveTodos();                                      \
        return status;                                                              \
    }
    // The override in the macros makes the compiler reject an operation or record type that
    // matches no virtual method of CQHBufferDados.
    VB_GRAVA_FALSA(GravaListaCupomFiscal, CQHDadosCupom)
    VB_GRAVA_FALSA(GravaListaMovimentoCaixa, CQHDadosCupomMovimentoCaixa)
    VB_GRAVA_FALSA(GravaListaRetiradaCheque, CQHDadosChequeRecebido)
    VB_GRAVA_FALSA(GravaListaControleECF, CQHDadosControleEmissorECF)
    VB_GRAVA_FALSA(GravaListaTrocaOperador, CQHDadosTrocaOperador)
    long GravaListaMapaResumo(T_Lista<CQHDadosMapaResumo>* lista) override {
        chamadas.push_back("GravaListaMapaResumo " + std::to_string(lista->GetQuantidade()));
        // Written out instead of using the macro, because the records themselves are kept. The
        // copy is taken before the status is looked up, so refused lists are in it too.
        mapasGravados.push_back(*lista);
        return statusGravacao["GravaListaMapaResumo"];
    }
    VB_MARCA_FALSA(SetIntegracaoBaseServidorCupomFiscal, CQHDadosCupom, cupons)
    VB_MARCA_FALSA(SetIntegracaoBaseServidorMovimentoCaixa, CQHDadosCupomMovimentoCaixa, movimentos)
    VB_MARCA_FALSA(SetIntegracaoBaseServidorCheque, CQHDadosChequeRecebido, cheques)
    VB_MARCA_FALSA(SetIntegracaoBaseServidorControleECF, CQHDadosControleEmissorECF, logs)
    VB_MARCA_FALSA(SetIntegracaoBaseServidorTrocaOperador, CQHDadosTrocaOperador, trocas)
#undef VB_GRAVA_FALSA
#undef VB_MARCA_FALSA

    // Maps: the first mark leaves the maps that the fixture says arrive meanwhile.
    T_Lista<CQHDadosMapaResumo> mapasDepois;
    long SetIntegracaoBaseServidorMapaResumo(T_Lista<CQHDadosMapaResumo>* lista) override {
        chamadas.push_back("SetIntegracaoBaseServidorMapaResumo " +
                           std::to_string(lista->GetQuantidade()));
        const long status = statusMarca["SetIntegracaoBaseServidorMapaResumo"];
        // With one map in mapas and another in mapasDepois, the first successful mark leaves the
        // second map pending and the next one leaves none. A caller that searches until nothing is
        // left thus ends after two rounds.
        if (status == 0) {
            mapas = mapasDepois;
            mapasDepois.RemoveTodos();
        }
        return status;
    }

    // The filter is logged, not applied: the whole list comes back, and a test checks the flag
    // through chamadas. The other searches below do the same.
    long BuscaCupomFiscal(const _REG_QH_FILTRO_CUPOMPS& filtro, T_Lista<CQHDadosCupom>* lista,
                          uint32_t) override {
        chamadas.push_back("BuscaCupomFiscal " +
                           std::to_string(filtro.SomenteNaoIntegradoBaseCentral));
        if (statusBusca < 0) return statusBusca;
        *lista = cupons;
        return 0;
    }
    long BuscaListaMovimentoCaixa(const _REG_QH_FILTRO_CUPOM_MOVIMENTO_CAIXAPS& filtro,
                                  T_Lista<CQHDadosCupomMovimentoCaixa>* lista) override {
        chamadas.push_back("BuscaListaMovimentoCaixa " +
                           std::to_string(filtro.SomenteNaoIntegradoBaseCentral));
        *lista = movimentos;
        return 0;
    }
    long BuscaListaChequeRecebido(const _REG_QH_FILTRO_CHEQUE_RECEBIDOPS& filtro,
                                  T_Lista<CQHDadosChequeRecebido>* lista) override {
        // The two flags follow each other without a space, so with both at 1 the entry is
        // "BuscaListaChequeRecebido 11".
        chamadas.push_back("BuscaListaChequeRecebido " + std::to_string(filtro.Retirado) +
                           std::to_string(filtro.SomenteNaoIntegradoBaseCentral));
        *lista = cheques;
        return 0;
    }
    long BuscaLogCOO(const _REG_QH_FILTRO_LOG_COOPS& filtro,
                     T_Lista<CQHDadosControleEmissorECF>* lista) override {
        // Both flags are joined here too, the one for records not yet integrated first and the
        // chronological order second.
        chamadas.push_back("BuscaLogCOO " + std::to_string(filtro.SomenteNaoIntegrados) +
                           std::to_string(filtro.OrdemCronologica));
        *lista = logs;
        return 0;
    }
    long BuscaTrocaOperador(const _REG_QH_FILTRO_TROCA_OPERADORPS& filtro,
                            T_Lista<CQHDadosTrocaOperador>* lista) override {
        chamadas.push_back("BuscaTrocaOperador " + std::to_string(filtro.SomenteNaoIntegrados));
        *lista = trocas;
        return 0;
    }
    long BuscaMapaResumo(const _REG_QH_FILTRO_MAPA_RESUMOPS& filtro,
                         T_Lista<CQHDadosMapaResumo>* lista) override {
        chamadas.push_back("BuscaMapaResumo " + std::to_string(filtro.IntegracaoPendente));
        *lista = mapas;
        return 0;
    }

    // Back to no script and no calls.
    void Limpa() {
        // Resets the server's script and the log. The pending lists, statusBusca, statusMarca,
        // mapasGravados and mapasDepois keep their values, so a test that needs them fresh sets
        // them itself.
        statusLista = 0;
        nomes.clear();
        arquivos.clear();
        filialECF = 0;
        logo.clear();
        statusLogo = 0;
        statusGravacao.clear();
        sincronizacoes.clear();
        statusSincronizacao = 0;
        aoBuscarArquivo = nullptr;
        chamadas.clear();
    }

    // The calls whose text starts with prefixo.
    std::vector<std::string> Chamadas(const std::string& prefixo) const {
        std::vector<std::string> achadas;
        for (const std::string& c : chamadas) {
            // Searching backwards from position 0 can match at the start alone. A short prefix
            // gathers several operations: "BuscaLista" finds the file list, the cash movements and
            // the cheques.
            if (c.rfind(prefixo, 0) == 0) achadas.push_back(c);
        }
        return achadas;
    }
};

// A data object on a borrowed facade whose initialisation answers as scripted.
class ObjetoDadosFalso : public CQHBaseParaRotinas {
public:
    // The facade is attached on construction, so it is in place before the initialisation runs. It
    // stays the fixture's property.
    ObjetoDadosFalso(CQHBufferDados* fachada, long statusInicializa) : m_status(statusInicializa) {
        SetConexoes(fachada);
    }
    ~ObjetoDadosFalso() override { Finaliza(); }

protected:
    // The scripted status is the whole initialisation; the base version is not called.
    long OnInicializa() override { return m_status; }

private:
    // Fixed on construction, so a later change of statusServidor_ reaches only objects made after
    // it.
    long m_status;
};

class SincronizacaoTeste : public BaseTeste {
protected:
    static constexpr const char* kSerie = "ZV0101000000000000001";

    void SetUp() override {
        BaseTeste::SetUp();
        std::filesystem::create_directories(instalacao_ + "/Replicado");
        // A fatal failure in SetUp keeps GoogleTest from running the test body, so no test works
        // with a controller that did not start.
        ASSERT_EQ(controle_.Inicializa(kEmpresa, 7, 1), 0);
        // The lambda runs when the controller asks for a data object, not now. It reads the
        // fixture's fields at that moment, so a test can change localDisponivel_ or
        // statusServidor_ after SetUp.
        controle_.SetFabricaObjetoDados([this](bool local) -> std::unique_ptr<CQHBaseParaRotinas> {
            // An unavailable local base is a null object, while an unavailable server is an object
            // whose initialisation fails.
            if (local && !localDisponivel_) return nullptr;
            return std::make_unique<ObjetoDadosFalso>(local ? &local_ : &servidor_,
                                                      local ? 0 : statusServidor_);
        });
    }

    std::string Transferencia(const std::string& nome) const {
        return instalacao_ + "/Replicado/Transf/" + nome;
    }
    // The transfer control record as stored.
    REG_QH_CTRL_TRANSFERENCIA Controle() const {
        // Zeroed first, so a file of the wrong size fails the expectation and gives an empty
        // record, never a partly filled one. EXPECT is used because ASSERT cannot stand in a
        // function that returns a value.
        REG_QH_CTRL_TRANSFERENCIA r{};
        const std::string bytes = Le(Transferencia("QHCTRTRF.BLQ"));
        EXPECT_EQ(bytes.size(), sizeof r);
        if (bytes.size() == sizeof r) std::memcpy(&r, bytes.data(), sizeof r);
        return r;
    }
    // Replaces the whole record: apart from the status its fields are 0, the error code included.
    void GravaControle(uint8_t status) {
        REG_QH_CTRL_TRANSFERENCIA r{};
        r.Status = status;
        // SetUp creates only Replicado, so the subfolder has to be made before the file is
        // written.
        std::filesystem::create_directories(instalacao_ + "/Replicado/Transf");
        // The length is passed because the record is full of zero bytes, at the first of which a
        // string built from the pointer alone would end.
        Grava(Transferencia("QHCTRTRF.BLQ"), std::string(reinterpret_cast<char*>(&r), sizeof r));
    }
    static std::string Compacta(const std::string& bytes) {
        std::vector<uint8_t> entrada(bytes.begin(), bytes.end()), saida;
        // A failure is reported but does not stop the test, which goes on with whatever saida
        // holds.
        EXPECT_EQ(CQHControleArqReplicacao::CompactarDescompactar(true, entrada, &saida, 4096), 0);
        return std::string(saida.begin(), saida.end());
    }
    // Switches tracing on (the trace looks at its file afresh once its name is
    // asked for); Trace() reads what was written.
    void LigaTrace() {
        EXPECT_EQ(GetNomeArquivoTrace(), Replicado("QHTrace.log"));
        Grava(Replicado("QHTrace.log"), "");
    }
    std::string Trace() const { return Le(Replicado("QHTrace.log")); }

    // Both facades are declared before controle_ and so destroyed after it, because data objects
    // the controller still holds borrow them.
    FachadaFalsa servidor_;
    FachadaFalsa local_;
    long statusServidor_ = 0;
    bool localDisponivel_ = true;
    CQHControleSincronizacao controle_;
};
