#pragma once
// The test back end as the till's data layer behaves for the coupon engine:
// the printer's control record follows each control-log write, and a coupon
// is stored once per printer and COO, as the coupon server stores it (given
// again, only its cancellation changes what is held). Every facade made while
// a CInstalaAcessoVendaTeste lives gets one.
//
// With a lock folder set, the control-record and coupon writes first take
// the folder lock there, as the local back end's servers do, and report a
// lock not taken as they do.
//
// With a journal folder set (the crash-injection tests set it in the process
// they may kill), every stored coupon, control record and PV/DAV change is
// also appended to a journal there before the call returns, so that another
// process replays what the killed one stored (Reproduz).

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "test/support/AcessoTeste.h"
#include "vbnucleo/arquivos/StatusArquivos.h"
#include "vbnucleo/base/QHArqMarca.h"
#include "vbnucleo/registros/QHDadosControleEmissorECF.h"
#include "vbnucleo/registros/QHDadosCupom.h"
#include "vbnucleo/tef/QHGeradorXMLCupomFiscal.h"

class CDiarioAcessoVenda {
public:
    explicit CDiarioAcessoVenda(std::string pasta) : m_pasta(std::move(pasta)) {}

    // A coupon goes whole to a file of its own (the recovery-file format, in
    // the installation folder), then its line commits it.
    void Cupom(const CQHDadosCupom& cupom) {
        const std::string nome = NomeCupom(++m_cupons);
        CQHGeradorXMLCupomFiscal xml;
        if (!xml.GravarCupomFiscal(nome, &cupom)) std::abort();
        Linha("C " + nome);
    }
    void Controle(const std::string& serie, const CQHDadosControleEmissorECF& controle) {
        std::string hex;
        const auto* b = reinterpret_cast<const unsigned char*>(&controle.GetDados());
        for (size_t i = 0; i < sizeof(controle.GetDados()); ++i) {
            char d[3];
            std::snprintf(d, sizeof d, "%02x", b[i]);
            hex += d;
        }
        Linha("E " + serie + " " + hex);
    }
    void SituacaoPVDAV(uint64_t chave, uint8_t situacao) {
        Linha("P " + std::to_string(chave) + " " + std::to_string(situacao));
    }

    // Replays the journal of pasta into dados.
    static void Reproduz(const std::string& pasta, CDadosAcessoTeste& dados) {
        std::ifstream f(pasta + "/diario.txt");
        std::string linha;
        while (std::getline(f, linha)) {
            std::istringstream in(linha);
            char tipo = 0;
            in >> tipo;
            if (tipo == 'C') {
                std::string nome;
                in >> nome;
                CQHDadosCupom cupom;
                CQHGeradorXMLCupomFiscal xml;
                if (!xml.LerCupomFiscal(nome, &cupom)) std::abort();
                Guarda(dados, cupom);
            } else if (tipo == 'E') {
                std::string serie, hex;
                in >> serie >> hex;
                CQHDadosControleEmissorECF controle;
                auto* b = reinterpret_cast<unsigned char*>(&controle.GetDados());
                for (size_t i = 0; i < sizeof(controle.GetDados()) && 2 * i + 1 < hex.size(); ++i) {
                    b[i] = static_cast<unsigned char>(std::stoi(hex.substr(2 * i, 2), nullptr, 16));
                }
                dados.Armazem<CQHDadosControleEmissorECF>().gravados.push_back(controle);
                dados.DefineRegistroCodigo(serie, controle);
            } else if (tipo == 'P') {
                uint64_t chave = 0;
                unsigned situacao = 0;
                in >> chave >> situacao;
                dados.RegistraChamada(OperacaoAcesso_AlteraSituacaoPVDAV, {chave, situacao, 0});
            }
        }
    }

    // What the coupon server keeps of a coupon given to it: true when it
    // appended or changed something.
    static bool Guarda(CDadosAcessoTeste& dados, const CQHDadosCupom& cupom) {
        for (auto& c : dados.Armazem<CQHDadosCupom>().gravados) {
            if (c.GetPonteiroEmissorECF() == cupom.GetPonteiroEmissorECF() &&
                c.GetNumeroCOO() == cupom.GetNumeroCOO() && c.GetNumeroCOO() != 0) {
                if (c.GetSituacao() == CQHDadosCupom::kSituacaoEmitido &&
                    cupom.GetSituacao() == CQHDadosCupom::kSituacaoCancelado) {
                    c.SetSituacao(CQHDadosCupom::kSituacaoCancelado);
                    return true;
                }
                return false;
            }
        }
        dados.Armazem<CQHDadosCupom>().gravados.push_back(cupom);
        return true;
    }

private:
    static std::string NomeCupom(int n) {
        char nome[32];
        std::snprintf(nome, sizeof nome, "DIARIO%06d", n);
        return nome;
    }
    void Linha(const std::string& texto) {
        const int fd = ::open((m_pasta + "/diario.txt").c_str(),
                              O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
        const std::string l = texto + "\n";
        if (fd < 0 || ::write(fd, l.data(), l.size()) != static_cast<ssize_t>(l.size())) {
            std::abort();
        }
        ::close(fd);
    }

    std::string m_pasta;
    int m_cupons = 0;
};

class CQHAcessoVendaTeste : public CQHAcessoTeste {
public:
    CQHAcessoVendaTeste(std::shared_ptr<CDadosAcessoTeste> dados,
                        std::shared_ptr<CDiarioAcessoVenda> diario, std::string pastaMarca = {})
        : CQHAcessoTeste(dados),
          m_dados(std::move(dados)),
          m_diario(std::move(diario)),
          m_pastaMarca(std::move(pastaMarca)) {}

    int GravaControleECF(const std::string& numeroSerie, CQHDadosControleEmissorECF* controle,
                         CQHDadosErro* erro) override {
        if (!TomaMarca(1, EServidorAcesso::Mestre, erro)) return 0;
        int r = CQHAcessoTeste::GravaControleECF(numeroSerie, controle, erro);
        if (r >= 0 && controle) {
            m_dados->DefineRegistroCodigo(numeroSerie, *controle);
            if (m_diario) m_diario->Controle(numeroSerie, *controle);
        }
        return r;
    }
    int GravaCupomFiscal(CQHDadosCupom* cupom, CQHDadosErro* erro) override {
        // The call counted and any scripted failure answered by the base;
        // what is kept follows the coupon server.
        if (!TomaMarca(5, EServidorAcesso::Cupom, erro)) return 0;
        auto& gravados = m_dados->Armazem<CQHDadosCupom>().gravados;
        const size_t antes = gravados.size();
        int r = CQHAcessoTeste::GravaCupomFiscal(cupom, erro);
        if (r <= 0 || !cupom) return r;
        gravados.resize(antes);
        if (CDiarioAcessoVenda::Guarda(*m_dados, *cupom) && m_diario) m_diario->Cupom(*cupom);
        return r;
    }
    int AlteraSituacaoPVDAV(uint64_t chave, uint8_t situacao, uint8_t opcao,
                            CQHDadosErro* erro) override {
        int r = CQHAcessoTeste::AlteraSituacaoPVDAV(chave, situacao, opcao, erro);
        if (r > 0 && m_diario) m_diario->SituacaoPVDAV(chave, situacao);
        return r;
    }

    // The printer's last stored coupon, else what the test defined.
    int LeUltimoCupomFiscal(uint32_t emissor, uint32_t data, CQHDadosCupom* cupom, uint32_t detalhe,
                            CQHDadosErro* erro) override {
        const auto& gravados = m_dados->Gravados<CQHDadosCupom>();
        for (auto i = gravados.rbegin(); cupom && i != gravados.rend(); ++i) {
            if (i->GetPonteiroEmissorECF() == emissor) {
                CQHAcessoTeste::LeUltimoCupomFiscal(emissor, data, cupom, detalhe, erro);
                *cupom = *i;
                return 0;
            }
        }
        return CQHAcessoTeste::LeUltimoCupomFiscal(emissor, data, cupom, detalhe, erro);
    }

private:
    // True without a lock folder or with the lock taken (and released when
    // the write is done, here at once); else the failure in the record.
    bool TomaMarca(uint8_t n, EServidorAcesso servidor, CQHDadosErro* erro) {
        if (m_pastaMarca.empty()) return true;
        CQHArqMarca marca;
        const int32_t r = marca.CriaMarca(m_pastaMarca, n);
        if (r == 0) return true;
        Falha(erro, StatusArquivo(r), servidor);
        return false;
    }

    std::shared_ptr<CDadosAcessoTeste> m_dados;
    std::shared_ptr<CDiarioAcessoVenda> m_diario;
    std::string m_pastaMarca;
};

class CInstalaAcessoVendaTeste {
public:
    CInstalaAcessoVendaTeste() {
        auto dados = m_instala.PtrDados();
        auto diario = m_diario;
        auto pastaMarca = m_pastaMarca;
        CQHAcesso::DefineFabricaBackEnd(
            [dados, diario, pastaMarca](bool local) -> std::unique_ptr<CQHAcessoBase> {
                dados->ultimoLocal = local;
                return std::make_unique<CQHAcessoVendaTeste>(dados, *diario, *pastaMarca);
            });
    }
    CInstalaAcessoVendaTeste(const CInstalaAcessoVendaTeste&) = delete;
    CInstalaAcessoVendaTeste& operator=(const CInstalaAcessoVendaTeste&) = delete;
    CDadosAcessoTeste& Dados() { return m_instala.Dados(); }
    std::shared_ptr<CDadosAcessoTeste> PtrDados() { return m_instala.PtrDados(); }
    // The journal the back ends made from now on get (empty until set).
    std::shared_ptr<std::shared_ptr<CDiarioAcessoVenda>> PtrDiario() { return m_diario; }

    // From now on the back ends made journal their writes in pasta.
    void DefineDiario(const std::string& pasta) {
        *m_diario = std::make_shared<CDiarioAcessoVenda>(pasta);
    }
    void Reproduz(const std::string& pasta) { CDiarioAcessoVenda::Reproduz(pasta, Dados()); }
    // From now on the back ends made take the folder lock of their writes in
    // pasta.
    void DefinePastaMarca(const std::string& pasta) { *m_pastaMarca = pasta; }

private:
    CInstalaAcessoTeste m_instala;
    std::shared_ptr<std::shared_ptr<CDiarioAcessoVenda>> m_diario =
        std::make_shared<std::shared_ptr<CDiarioAcessoVenda>>();
    std::shared_ptr<std::string> m_pastaMarca = std::make_shared<std::string>();
};
