#pragma once
// CQHCheckMestre: the group of the master files (filter byte 0, section
// "MESTRE"): the six files of the master buffer, the COO log day files, the
// synchronisation monitor, the operator-change day files and the export
// settings, each record field by field.
//
// Sources by record kind: QHCheckMestre.cpp (run, file routines, version),
// QHCheckMestreConfiguracao.cpp (master record), QHCheckMestreFilial.cpp
// (branch settings, discount limits), QHCheckMestreAtalhoCOO.cpp (shortcut,
// ECF control, COO log), QHCheckMestreMovimentos.cpp (synchronisation,
// operator change, export).

#include <cstdint>
#include <functional>

#include "vbnucleo/check/QHCheckBase.h"

class CQHCheckMestre : public CQHCheckBase {
public:
    long Executa(const _REG_QH_FILTRO_CHECKPS& filtro) override;

    // File routines, in run order; a negative status ends the group.
    long CheckArquivosMestre();
    long CheckLogCOO();
    long CheckMonitoramentoSincronizacao();
    long CheckTrocaOperador();
    long CheckExportacao();

    // Record routines: the disk record as read.
    void VerificaRegistroVersao(const uint8_t* registro);
    void VerificaRegistroMestre(const uint8_t* registro);
    void VerificaRegistroMestreFilial(const uint8_t* registro);
    void VerificaRegistroLimiteDesconto(const uint8_t* registro);
    void VerificaRegistroAtalho(const uint8_t* registro);
    void VerificaRegistroControleECF(const uint8_t* registro);
    void VerificaRegistroLogCOO(const uint8_t* registro);
    void VerificaRegistroMonitoramentoSincronizacao(const uint8_t* registro);
    void VerificaRegistroTrocaOperador(const uint8_t* registro);
    void VerificaRegistroTrocaOperadorPagamento(const uint8_t* registro);
    void VerificaRegistroExportacao(const uint8_t* registro);
    void VerificaRegistroExportacaoCampo(const uint8_t* registro);
    void VerificaRegistroExportacaoCategoria(const uint8_t* registro);

private:
    // Field rules of their own.
    void VerificaTela(uint32_t tela);
    void VerificaComando(uint32_t tela, uint32_t comando);
    void VerificaTecla(uint8_t tecla);
    void VerificaTipoOperacao(uint16_t tipo);
    // Child lists.
    void VerificaLimitesDesconto(uint32_t primeiro, uint16_t quantidade);
    void VerificaPagamentosTrocaOperador(uint32_t primeiro, uint16_t quantidade);
    void VerificaCamposExportacao(uint32_t primeiro, uint32_t quantidade);
    void VerificaCategoriasExportacao(uint32_t primeiro, uint32_t quantidade);
    // A child list whose file comes from a buffer opened read-only: the
    // buffer is asked only when a child is to be read, so an empty list
    // or one that VerificaFilhos rejects on its fields alone needs no file.
    void VerificaFilhosAbertos(uint32_t quantidade, uint32_t primeiro, const char* campo,
                               const std::function<CQHArqEx*()>& obtem);
    // The day files of a prefix in one file frame, only when one exists.
    long CheckArquivosDia(const char* rotulo, const std::string& prefixo, uint32_t tamanho,
                          const RotinaRegistro& rotina);
};
