#pragma once
// PV/DAV documents on a server database for the engine's tests: a back end
// over the sale test back end whose PV/DAV operations follow the server's
// rules (a read for billing reserves the document, refusing one already in
// a coupon, cancelled, replaced or after a Z; situation changes clear the
// pending bit and a situation left empty is pending again; the search
// applies its filter). Calls still count, and scripted failures still answer.

#include <map>
#include <memory>

#include "test/support/AcessoVendaTeste.h"
#include "vbnucleo/acesso/LiberaListas.h"
#include "vbnucleo/registros/QHDadosPVDAV.h"
#include "vbnucleo/registros/QHDadosPVDAVRelacaoCupom.h"
#include "vbnucleo/registros/QHFiltrosPVDAV.h"

struct CDocumentosPVDAVTeste {
    std::map<uint64_t, CQHDadosPVDAV> documentos;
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
        for (uint32_t i = 0; i < quantidade; ++i) {
            auto achado = m_docs->documentos.find(chaves[i]);
            if (achado == m_docs->documentos.end()) continue;
            CQHDadosPVDAV& doc = achado->second;
            if (detalhe == 0x400) {
                if ((doc.GetSituacao() & kFechado) != 0) return Recusa(erro);
                if (lista) lista->Adiciona(doc);
                doc.SetSituacao(CDocumentosPVDAVTeste::Atualiza(doc.GetSituacao(), 8, 1));
            } else if (lista) {
                lista->Adiciona(doc);
            }
        }
        return 1;
    }
    int AlteraSituacaoPVDAV(uint64_t chave, uint8_t situacao, uint8_t opcao,
                            CQHDadosErro* erro) override {
        if (CQHAcessoVendaTeste::AlteraSituacaoPVDAV(chave, situacao, opcao, erro) == 0) return 0;
        auto achado = m_docs->documentos.find(chave);
        if (achado == m_docs->documentos.end()) return Recusa(erro);
        achado->second.SetSituacao(
            CDocumentosPVDAVTeste::Atualiza(achado->second.GetSituacao(), situacao, opcao));
        return 1;
    }
    int RelacionaPVDAVCupom(CQHDadosPVDAVRelacaoCupom* relacao, CQHDadosErro* erro) override {
        if (CQHAcessoVendaTeste::RelacionaPVDAVCupom(relacao, erro) == 0) return 0;
        auto achado = m_docs->documentos.find(relacao->GetChaveCompostaPVDAV());
        if (achado == m_docs->documentos.end()) return Recusa(erro);
        CQHDadosPVDAV& doc = achado->second;
        doc.SetNumeroCOOCNF(relacao->GetNumeroCOOCNF());
        doc.SetDataEmissaoCNF(relacao->GetDataEmissaoCupom());
        doc.SetSituacao(CDocumentosPVDAVTeste::Atualiza(
            doc.GetSituacao(), relacao->GetFlagAlteracaoSituacao(),
            relacao->GetValorAlteracaoSituacao()));
        return 1;
    }
    int BuscaPonteirosPVDAV(const _REG_QH_FILTRO_PVDAVPS& filtro,
                            _REG_QH_LISTA_CHAVE_COMPOSTAPS* chaves, CQHDadosErro* erro) override {
        if (CQHAcessoVendaTeste::BuscaPonteirosPVDAV(filtro, chaves, erro) == 0) return 0;
        ultimoFiltro = filtro;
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
inline std::shared_ptr<CDocumentosPVDAVTeste> InstalaPVDAVTeste(
    std::shared_ptr<CDadosAcessoTeste> dados) {
    auto docs = std::make_shared<CDocumentosPVDAVTeste>();
    CQHAcesso::DefineFabricaBackEnd([dados, docs](bool local) -> std::unique_ptr<CQHAcessoBase> {
        dados->ultimoLocal = local;
        return std::make_unique<CQHAcessoPVDAVTeste>(dados, nullptr, docs);
    });
    return docs;
}
