#pragma once
// PV/DAV documents on the server database for the engine's tests, kept by
// the real PV/DAV server object: facades opened for the server base
// (SetBaseLocal(false)) get a sale test back end whose PV/DAV operations
// call a CServidorPVDAV on the company's data folder, as the server program
// hosts it; the till's own base stays the in-memory one. Calls still count
// and scripted failures still answer before the server object is reached.

#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <initializer_list>
#include <string>

#include "plataforma/Registro.h"
#include "test/support/AcessoVendaTeste.h"
#include "vbnucleo/acesso/LiberaListas.h"
#include "vbnucleo/arquivos/RegVersao.h"
#include "vbnucleo/base/VarMoeda.h"
#include "vbnucleo/registros/QHDadosPVDAV.h"
#include "vbnucleo/registros/QHDadosPVDAVRelacaoCupom.h"
#include "vbnucleo/registros/QHFiltrosPVDAV.h"
#include "vbnucleo/servidor/ServidorPVDAV.h"

class CQHAcessoPVDAVServidorTeste : public CQHAcessoVendaTeste {
public:
    using CQHAcessoVendaTeste::CQHAcessoVendaTeste;

    int LePonteirosPVDAV(uint32_t quantidade, const uint64_t* chaves, T_Lista<CQHDadosPVDAV>* lista,
                         uint16_t detalhe, CQHDadosErro* erro) override {
        if (CQHAcessoVendaTeste::LePonteirosPVDAV(quantidade, chaves, lista, detalhe, erro) == 0) {
            return 0;
        }
        if (lista) lista->RemoveTodos();
        if (quantidade == 0) return 1;
        if (!chaves || !lista) return Falha(erro, E_INVALIDARG, EServidorAcesso::PVDAV);
        CServidorPVDAV* servidor = Servidor(erro);
        if (!servidor) return 0;
        auto* documentos = new _REG_QH_PVDAVPS[quantidade]();
        const long status = servidor->LePonteiros(quantidade, chaves, documentos, detalhe);
        // Records the server left as they came (no such document) are not
        // documents.
        for (uint32_t i = 0; status >= 0 && i < quantidade; ++i) {
            if (documentos[i].ChaveCompostaPVDAV == 0) continue;
            CQHDadosPVDAV documento;
            documento.CopiarDe(&documentos[i]);
            lista->Adiciona(documento);
        }
        T_Lista<CQHDadosPVDAV>::LiberaArray(documentos, quantidade);
        return status < 0 ? Falha(erro, status, EServidorAcesso::PVDAV) : 1;
    }
    int AlteraSituacaoPVDAV(uint64_t chave, uint8_t situacao, uint8_t opcao,
                            CQHDadosErro* erro) override {
        if (CQHAcessoVendaTeste::AlteraSituacaoPVDAV(chave, situacao, opcao, erro) == 0) return 0;
        return Chama(erro,
                     [&](CServidorPVDAV* s) { return s->AlteraSituacao(chave, situacao, opcao); });
    }
    int RelacionaPVDAVCupom(CQHDadosPVDAVRelacaoCupom* relacao, CQHDadosErro* erro) override {
        if (CQHAcessoVendaTeste::RelacionaPVDAVCupom(relacao, erro) == 0) return 0;
        if (!relacao) return Falha(erro, E_INVALIDARG, EServidorAcesso::PVDAV);
        return Chama(erro,
                     [&](CServidorPVDAV* s) { return s->RelacionaCupom(relacao->GetDados()); });
    }
    int BuscaPonteirosPVDAV(const _REG_QH_FILTRO_PVDAVPS& filtro,
                            _REG_QH_LISTA_CHAVE_COMPOSTAPS* chaves, CQHDadosErro* erro) override {
        if (CQHAcessoVendaTeste::BuscaPonteirosPVDAV(filtro, chaves, erro) == 0) return 0;
        if (!chaves) return Falha(erro, E_INVALIDARG, EServidorAcesso::PVDAV);
        LiberaLista(chaves);
        *chaves = {};
        return Chama(erro, [&](CServidorPVDAV* s) { return s->BuscaPonteiros(filtro, chaves); });
    }

private:
    // The object, made and started on first use with this back end's
    // company, user and session.
    CServidorPVDAV* Servidor(CQHDadosErro* erro) {
        if (!m_servidor) {
            m_servidor = std::make_unique<CServidorPVDAV>();
            m_servidor->SetBaseLocal(false);
        }
        if (!m_servidor->EstaInicializado()) {
            const long status =
                m_servidor->Inicializa(GetEmpresa(), GetUsuario(), GetNumeroSessao());
            if (status < 0 || !m_servidor->EstaInicializado()) {
                Falha(erro, status < 0 ? status : E_FAIL, EServidorAcesso::PVDAV);
                return nullptr;
            }
        }
        return m_servidor.get();
    }
    template <class F>
    int Chama(CQHDadosErro* erro, F&& chamada) {
        if (erro) erro->Limpar();
        CServidorPVDAV* servidor = Servidor(erro);
        if (!servidor) return 0;
        const long status = chamada(servidor);
        return status < 0 ? Falha(erro, status, EServidorAcesso::PVDAV) : 1;
    }

    std::unique_ptr<CServidorPVDAV> m_servidor;
};

// A pending document of the branch to be stored: its payment condition and
// its products' items (product, quantity in hundredths, unit price in
// cents), each item's and the whole's value worked out.
struct ItemDocumentoTeste {
    uint32_t produto;
    int64_t quantidade;
    int64_t preco;
};
inline CQHDadosPVDAV DocumentoPendenteTeste(uint8_t tipo, uint32_t filial, uint32_t condicao,
                                            std::initializer_list<ItemDocumentoTeste> itens) {
    CQHDadosPVDAV d;
    d.SetTipoPVDAV(tipo);
    d.SetSituacao(CQHDadosPVDAV::kSituacaoPendente);
    d.SetPonteiroFilial(filial);
    d.SetPonteiroCondicaoPagto(condicao);
    int64_t total = 0;
    for (const ItemDocumentoTeste& i : itens) {
        CQHDadosPVDAVItem item;
        item.SetPonteiroProdutoServicoChave(i.produto);
        item.SetTipoProdutoServico('P');
        item.SetQuantidade(CyDe(i.quantidade * 100));
        item.SetVlrUnitario(CyDe(i.preco * 100));
        item.SetVlrFinalItem(CyDe(i.preco * i.quantidade));
        total += i.preco * i.quantidade;
        d.AdicionaItem(item);
    }
    d.SetVlrTotalAPagar(CyDe(total));
    return d;
}

// Stores a new document through the server object; its key, 0 when the
// server refused it.
inline uint64_t GravaPVDAVServidor(CServidorPVDAV& servidor, const CQHDadosPVDAV& documento) {
    _REG_QH_PVDAVPS ps{};
    documento.CopiarPara(&ps);
    uint64_t chave = 0;
    const long status = servidor.Grava(0, ps, &chave);
    CQHDadosPVDAV::LiberaCopia(ps);
    return status == 0 ? chave : 0;
}

// The stored header of a document, read by a server object of its own on
// the company's data folder; false when it cannot be read.
inline bool LePVDAVServidor(const std::string& empresa, uint64_t chave, CQHDadosPVDAV* documento) {
    CServidorPVDAV leitor;
    leitor.SetBaseLocal(false);
    if (leitor.Inicializa(empresa, 1, 2) < 0) return false;
    _REG_QH_PVDAVPS ps{};
    const long status = leitor.LePonteiros(1, &chave, &ps, 0);
    if (status >= 0) documento->CopiarDe(&ps);
    CQHDadosPVDAV::LiberaCopia(ps);
    return status >= 0 && ps.ChaveCompostaPVDAV == chave;
}

// The company's data folder in pasta/dados (registered for the company,
// with a current version file) and, from now on, server-base facades served
// by CQHAcessoPVDAVServidorTeste; local ones stay the sale test back end.
// False when the folder or a setting could not be written.
inline bool InstalaPVDAVServidorTeste(CInstalaAcessoVendaTeste& base, const std::string& empresa,
                                      const std::string& pasta) {
    const std::string dados = pasta + "/dados";
    std::error_code ec;
    std::filesystem::create_directories(dados, ec);
    if (ec) return false;
    REG_QH_VERSAO versao{};
    versao.DataCriacao = 20120101;
    versao.VersaoECF = kVersaoBaseDados;
    std::memcpy(&versao.VersaoMestre, kVersoesGrupo, sizeof kVersoesGrupo);
    std::ofstream(dados + "/QHVERSAO.DAT", std::ios::binary)
        .write(reinterpret_cast<const char*>(&versao), sizeof versao);
    if (!Registro::GravaTexto(Colmeia::Maquina, "Software\\ZV Revevuvo\\Empresas\\" + empresa, "QH",
                              dados)) {
        return false;
    }
    auto memoria = base.PtrDados();
    auto diario = base.PtrDiario();
    CQHAcesso::DefineFabricaBackEnd(
        [memoria, diario](bool local) -> std::unique_ptr<CQHAcessoBase> {
            memoria->ultimoLocal = local;
            if (local) return std::make_unique<CQHAcessoVendaTeste>(memoria, *diario);
            return std::make_unique<CQHAcessoPVDAVServidorTeste>(memoria, *diario);
        });
    return true;
}
