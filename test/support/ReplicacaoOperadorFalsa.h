/*
 * Keeps what the file holds in an Estado apart from the object's working values. Reading copies
 * the state into the members, the setters change the members alone, and writing copies them back
 * and counts the write, so a test can tell a value set from a value stored.
 */
#pragma once
// A replication control file in memory for the engine's tests: each call can
// be made to fail, and what was written is kept.

#include <cstdint>
#include <string>

#include "vbtelas/venda/QHReplicacaoOperador.h"

class CReplicacaoOperadorFalsa : public CQHReplicacaoOperador {
public:
    struct Estado {
        uint32_t operadorArquivo = 0;  // the operator the file names
        uint32_t dataArquivo = 0;
        uint32_t horaArquivo = 0;
        int gravacoes = 0;
        bool falhaInicializa = false;
        bool falhaLeitura = false;
        bool falhaGravacao = false;
    };
    // Held by reference: the state must outlive this object, and a test can still look at it
    // afterwards.
    explicit CReplicacaoOperadorFalsa(Estado& estado) : m_estado(estado) {}

    long Inicializa(const std::string&, uint32_t, int32_t) override {
        return m_estado.falhaInicializa ? -1 : 0;
    }
    long LerArquivoControle() override {
        if (m_estado.falhaLeitura) return -1;
        m_operador = m_estado.operadorArquivo;
        m_data = m_estado.dataArquivo;
        m_hora = m_estado.horaArquivo;
        return 0;
    }
    long GravarArquivoReplicacao() override {
        // A failed write leaves the state and the count as they were.
        if (m_estado.falhaGravacao) return -1;
        m_estado.operadorArquivo = m_operador;
        m_estado.dataArquivo = m_data;
        m_estado.horaArquivo = m_hora;
        ++m_estado.gravacoes;
        return 0;
    }
    uint32_t GetOperador() const override { return m_operador; }
    void SetOperador(uint32_t usuario) override { m_operador = usuario; }
    void SetDataHoraTroca(uint32_t data, uint32_t hora) override {
        m_data = data;
        m_hora = hora;
    }

private:
    Estado& m_estado;
    uint32_t m_operador = 0;
    uint32_t m_data = 0;
    uint32_t m_hora = 0;
};
