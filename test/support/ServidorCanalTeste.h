#pragma once
// A server of the channel on loopback for one test: a fresh self-signed
// certificate, a free port, the settings folder (VB_REGISTRY; the test's own
// folder unless the test already set one) with the client's settings for
// that server, and the process's session token cleared. Stopped with the
// object.

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "plataforma/GravacaoAtomica.h"
#include "plataforma/Registro.h"
#include "test/support/CertificadoTeste.h"
#include "test/support/PastaTemporaria.h"
#include "vbnucleo/canal/CanalCliente.h"
#include "vbnucleo/canal/ServidorCanal.h"

class CServidorCanalTeste {
public:
    explicit CServidorCanalTeste(CServidorCanal::FabricaBackEnd fabrica,
                                 ConfiguracaoCanal configuracao = ConfiguracaoCanal()) {
        m_proprioRegistro = std::getenv("VB_REGISTRY") == nullptr;
        if (m_proprioRegistro) setenv("VB_REGISTRY", m_pasta.Arquivo("registro").c_str(), 1);
        configuracao.endereco = "127.0.0.1";
        configuracao.porta = 0;
        m_servidor = std::make_unique<CServidorCanal>(configuracao, m_certificado.certificado,
                                                      m_certificado.chave, std::move(fabrica));
        std::string motivo;
        EXPECT_TRUE(m_servidor->Inicia(&motivo)) << motivo;
        const std::string arquivo = m_pasta.Arquivo("servidor.pem");
        EXPECT_TRUE(gravacao::Grava(arquivo, m_certificado.certificado));
        const char* chave = ConfiguracaoCanal::kChave;
        Registro::GravaNumero(Colmeia::Maquina, chave, "Porta",
                              static_cast<uint32_t>(m_servidor->Porta()));
        Registro::GravaTexto(Colmeia::Maquina, chave, "Certificado", arquivo);
        Registro::GravaNumero(Colmeia::Maquina, chave, "PrazoMs", 20000);
        CSessaoCanal::Limpa();
    }
    ~CServidorCanalTeste() {
        m_servidor->Encerra();
        CSessaoCanal::Limpa();
        if (m_proprioRegistro) unsetenv("VB_REGISTRY");
    }

    CServidorCanal& Servidor() { return *m_servidor; }
    int Porta() const { return m_servidor->Porta(); }
    const CertificadoTeste& Certificado() const { return m_certificado; }
    const PastaTemporaria& Pasta() const { return m_pasta; }

private:
    PastaTemporaria m_pasta;
    CertificadoTeste m_certificado;
    std::unique_ptr<CServidorCanal> m_servidor;
    bool m_proprioRegistro = true;
};
