#pragma once
// PV/DAV documents on a server database for the engine's tests: a back end
// over the sale test back end whose PV/DAV operations follow the server's
// rules (a read for billing reserves the document, refusing one already in
// a coupon, cancelled, replaced or after a Z; situation changes clear the
// pending bit and a situation left empty is pending again; the search
// applies its filter). Calls still count, and scripted failures still answer.

#include <fcntl.h>
#include <unistd.h>

#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>

#include "test/support/AcessoVendaTeste.h"
#include "vbnucleo/acesso/LiberaListas.h"
#include "vbnucleo/registros/QHDadosPVDAV.h"
#include "vbnucleo/registros/QHDadosPVDAVRelacaoCupom.h"
#include "vbnucleo/registros/QHDadosTrocaOperador.h"
#include "vbnucleo/registros/QHFiltrosPVDAV.h"

struct CDocumentosPVDAVTeste {
    std::map<uint64_t, CQHDadosPVDAV> documentos;
    // Shift records stored (the new operator of each).
    std::vector<uint32_t> trocas;
    // With a file set (the crash tests), every situation change and shift
    // record is appended there before the call returns, and every call first
    // takes what other processes appended: the server outlives a till.
    std::string arquivo;

    void Sincroniza() {
        if (arquivo.empty()) return;
        std::ifstream f(arquivo);
        std::string linha;
        trocas.clear();
        while (std::getline(f, linha)) {
            std::istringstream in(linha);
            char tipo = 0;
            uint64_t chave = 0;
            unsigned valor = 0;
            in >> tipo >> chave >> valor;
            if (tipo == 'S' && documentos.count(chave)) {
                documentos[chave].SetSituacao(static_cast<uint8_t>(valor));
            } else if (tipo == 'T') {
                trocas.push_back(static_cast<uint32_t>(chave));
            }
        }
    }
    void Anota(char tipo, uint64_t chave, unsigned valor) {
        if (arquivo.empty()) return;
        const std::string l =
            std::string(1, tipo) + " " + std::to_string(chave) + " " + std::to_string(valor) + "\n";
        const int fd = ::open(arquivo.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
        if (fd < 0 || ::write(fd, l.data(), l.size()) != static_cast<ssize_t>(l.size())) std::abort();
        ::close(fd);
    }
    void MudaSituacao(CQHDadosPVDAV& doc, uint8_t situacao) {
        doc.SetSituacao(situacao);
        Anota('S', doc.GetChaveCompostaPVDAV(), situacao);
    }
    // Situation after a change, as the server stores it.
    static uint8_t Atualiza(uint8_t situacao, uint8_t bits, uint8_t valor) {
        situacao = static_cast<uint8_t>(situacao & ~1u);
        situacao = valor ? static_cast<uint8_t>(situacao | bits)
                         : static_cast<uint8_t>(situacao & ~bits);
        return situacao == 0 ? 1 : situacao;
    }
};

class CQHAcessoPVDAVTeste : public CQHAcessoVendaTeste {
public:
    static constexpr uint8_t kFechado = 8 | 16 | 32 | 64;

    CQHAcessoPVDAVTeste(std::shared_ptr<CDadosAcessoTeste> dados,
                        std::shared_ptr<CDiarioAcessoVenda> diario,
                        std::shared_ptr<CDocumentosPVDAVTeste> docs)
        : CQHAcessoVendaTeste(std::move(dados), std::move(diario)), m_docs(std::move(docs)) {}

    int LePonteirosPVDAV(uint32_t quantidade, const uint64_t* chaves, T_Lista<CQHDadosPVDAV>* lista,
                         uint16_t detalhe, CQHDadosErro* erro) override {
        if (CQHAcessoVendaTeste::LePonteirosPVDAV(quantidade, chaves, lista, detalhe, erro) == 0) {
            return 0;
        }
        if (lista) lista->RemoveTodos();
        m_docs->Sincroniza();
        for (uint32_t i = 0; i < quantidade; ++i) {
            auto achado = m_docs->documentos.find(chaves[i]);
            if (achado == m_docs->documentos.end()) continue;
            CQHDadosPVDAV& doc = achado->second;
            if (detalhe == 0x400) {
                if ((doc.GetSituacao() & kFechado) != 0) return Recusa(erro);
                if (lista) lista->Adiciona(doc);
                m_docs->MudaSituacao(doc, CDocumentosPVDAVTeste::Atualiza(doc.GetSituacao(), 8, 1));
            } else if (lista) {
                lista->Adiciona(doc);
            }
        }
        return 1;
    }
    int AlteraSituacaoPVDAV(uint64_t chave, uint8_t situacao, uint8_t opcao,
                            CQHDadosErro* erro) override {
        if (CQHAcessoVendaTeste::AlteraSituacaoPVDAV(chave, situacao, opcao, erro) == 0) return 0;
        m_docs->Sincroniza();
        auto achado = m_docs->documentos.find(chave);
        if (achado == m_docs->documentos.end()) return Recusa(erro);
        m_docs->MudaSituacao(achado->second, CDocumentosPVDAVTeste::Atualiza(
                                                 achado->second.GetSituacao(), situacao, opcao));
        return 1;
    }
    int RelacionaPVDAVCupom(CQHDadosPVDAVRelacaoCupom* relacao, CQHDadosErro* erro) override {
        if (CQHAcessoVendaTeste::RelacionaPVDAVCupom(relacao, erro) == 0) return 0;
        m_docs->Sincroniza();
        auto achado = m_docs->documentos.find(relacao->GetChaveCompostaPVDAV());
        if (achado == m_docs->documentos.end()) return Recusa(erro);
        CQHDadosPVDAV& doc = achado->second;
        doc.SetNumeroCOOCNF(relacao->GetNumeroCOOCNF());
        doc.SetDataEmissaoCNF(relacao->GetDataEmissaoCupom());
        m_docs->MudaSituacao(doc, CDocumentosPVDAVTeste::Atualiza(
                                      doc.GetSituacao(), relacao->GetFlagAlteracaoSituacao(),
                                      relacao->GetValorAlteracaoSituacao()));
        return 1;
    }
    int BuscaPonteirosPVDAV(const _REG_QH_FILTRO_PVDAVPS& filtro,
                            _REG_QH_LISTA_CHAVE_COMPOSTAPS* chaves, CQHDadosErro* erro) override {
        if (CQHAcessoVendaTeste::BuscaPonteirosPVDAV(filtro, chaves, erro) == 0) return 0;
        ultimoFiltro = filtro;
        m_docs->Sincroniza();
        std::vector<uint64_t> achadas;
        for (const auto& [chave, doc] : m_docs->documentos) {
            if (filtro.DataFinalGravacao != 0 && doc.GetDataGravacao() > filtro.DataFinalGravacao)
                continue;
            if (filtro.PonteiroFilial != 0 && doc.GetPonteiroFilial() != filtro.PonteiroFilial)
                continue;
            if (filtro.SituacaoIncluida != 0 && (doc.GetSituacao() & filtro.SituacaoIncluida) == 0)
                continue;
            if (filtro.TiposPVDAV != 0 && (doc.GetTipoPVDAV() & filtro.TiposPVDAV) == 0) continue;
            achadas.push_back(chave);
        }
        if (chaves) {
            chaves->Quantidade = static_cast<uint32_t>(achadas.size());
            chaves->Lista = achadas.empty() ? nullptr : new uint64_t[achadas.size()];
            for (size_t i = 0; i < achadas.size(); ++i) chaves->Lista[i] = achadas[i];
        }
        return 1;
    }

    // A stored coupon gets its record position, as the coupon server gives
    // it (a cancellation of the last coupon needs it).
    int GravaCupomFiscal(CQHDadosCupom* cupom, CQHDadosErro* erro) override {
        if (!cupom || cupom->GetPosicao() != 0) return CQHAcessoVendaTeste::GravaCupomFiscal(cupom, erro);
        CQHDadosCupom copia = *cupom;
        copia.SetPosicao(++m_posicoes);
        return CQHAcessoVendaTeste::GravaCupomFiscal(&copia, erro);
    }

    int GravaTrocaOperador(uint64_t chave, CQHDadosTrocaOperador* troca, uint64_t* gravada,
                           CQHDadosErro* erro) override {
        const int r = CQHAcessoVendaTeste::GravaTrocaOperador(chave, troca, gravada, erro);
        if (r != 0 && troca) {
            m_docs->trocas.push_back(troca->GetPonteiroUsuarioAtual());
            m_docs->Anota('T', troca->GetPonteiroUsuarioAtual(), 0);
        }
        return r;
    }

    static inline _REG_QH_FILTRO_PVDAVPS ultimoFiltro{};

private:
    static int Recusa(CQHDadosErro* erro) {
        if (erro) erro->SetHr(CDadosAcessoTeste::kNaoEncontrado);
        return 0;
    }
    std::shared_ptr<CDocumentosPVDAVTeste> m_docs;
    static inline uint32_t m_posicoes = 100;
};

// From construction on, every back end made serves these documents.
inline std::shared_ptr<CDocumentosPVDAVTeste> InstalaPVDAVTeste(CInstalaAcessoVendaTeste& base) {
    auto docs = std::make_shared<CDocumentosPVDAVTeste>();
    auto dados = base.PtrDados();
    auto diario = base.PtrDiario();
    CQHAcesso::DefineFabricaBackEnd(
        [dados, diario, docs](bool local) -> std::unique_ptr<CQHAcessoBase> {
            dados->ultimoLocal = local;
            return std::make_unique<CQHAcessoPVDAVTeste>(dados, *diario, docs);
        });
    return docs;
}
