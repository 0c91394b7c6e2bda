#pragma once
// CQHReplicacaoOperadorControle: the operator change's access to the till's
// replication control file, through the synchronisation controller that owns
// its layout. Registra makes it the one the coupon engine creates.

#include <cstdint>
#include <string>

#include "vbtelas/cadastros/QHControleSincronizacao.h"
#include "vbtelas/venda/QHReplicacaoOperador.h"

class CQHReplicacaoOperadorControle : public CQHReplicacaoOperador {
public:
    static void Registra();

    long Inicializa(const std::string& empresa, uint32_t usuario, int32_t sessao) override;
    // An empty or short file is a failure here too (negative).
    long LerArquivoControle() override;
    long GravarArquivoReplicacao() override;
    uint32_t GetOperador() const override;
    void SetOperador(uint32_t usuario) override;
    void SetDataHoraTroca(uint32_t data, uint32_t hora) override;

private:
    CQHControleSincronizacao m_controle;
};
