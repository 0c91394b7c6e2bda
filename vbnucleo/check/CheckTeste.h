#pragma once
// Fixture of the check tests: company "001" with its data folder (BaseTeste),
// record files written byte by byte, a check object with its list and
// buffer, and the lines it gave as "kind text".

#include <cstring>
#include <string>
#include <vector>

#include "vbnucleo/arquivos/BaseTeste.h"
#include "vbnucleo/base/QHGeradorMD5.h"
#include "vbnucleo/check/QHCheckBase.h"
#include "vbnucleo/check/QHCheckBuffer.h"

// A group that runs what the test gives it.
class CheckSimples : public CQHCheckBase {
public:
    long Executa(const _REG_QH_FILTRO_CHECKPS&) override { return resultado; }
    long resultado = 0;
};

class CheckTeste : public BaseTeste {
protected:
    void SetUp() override {
        BaseTeste::SetUp();
        buffer_.Inicializa(kEmpresa, 1, 1);
    }
    void TearDown() override { BaseTeste::TearDown(); }

    // Prepares a check object on the fixture's list and buffer.
    void Prepara(CQHCheckBase* check) {
        check->SetBaseLocal(false);
        check->ListaMensagens = &lista_;
        check->CheckBuffer = &buffer_;
        ASSERT_EQ(check->Inicializa(kEmpresa, 1, 1), 0);
    }

    // A record file: the zero header record, then the records.
    template <class R>
    void GravaRegistros(const std::string& nome, const std::vector<R>& registros) {
        std::string bytes(sizeof(R), '\0');
        for (const R& r : registros) bytes.append(reinterpret_cast<const char*>(&r), sizeof r);
        Grava(Dados(nome), bytes);
    }
    template <class R>
    static R Carimbado(R registro) {
        CQHGeradorMD5().GravaMD5Registro(sizeof registro, &registro);
        return registro;
    }

    // The files of a buffer as the system makes them (zero headers), with
    // quantos zero records in the one given; dia/periodo name a period's files.
    template <class B>
    void CriaArquivosBuffer(CQHArqEx B::*arquivo, int quantos, int32_t periodo = 0,
                            bool dia = false) {
        B buffer;
        ASSERT_EQ(buffer.Inicializa(kEmpresa, 1, 1), 0);
        ASSERT_EQ(periodo == 0 ? buffer.Abrir('G') : buffer.AbrirPeriodo(periodo, 'G', dia), 0);
        std::vector<uint8_t> registro((buffer.*arquivo).GetTamanhoRegistro(), 0);
        for (int i = 0; i < quantos; ++i) {
            int64_t posicao = 0;
            ASSERT_EQ((buffer.*arquivo).GravaRegistro(registro.data(), &posicao), 0);
        }
        ASSERT_EQ(buffer.Fechar(), 0);
    }

    std::vector<std::string> Linhas() const {
        std::vector<std::string> linhas;
        for (int i = 0; i < lista_.GetQuantidade(); ++i)
            linhas.push_back(std::to_string(lista_.GetRef(i).GetTipoMensagem()) + " " +
                             lista_.GetRef(i).GetMensagem());
        return linhas;
    }

    T_Lista<CQHDadosTipoMensagem> lista_;
    CQHCheckBuffer buffer_;
};
