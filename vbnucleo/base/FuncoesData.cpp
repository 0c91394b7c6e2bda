/*
 * Converts between day, month and year, 16-bit compact numbers and fixed texts, leaving the
 * calendar arithmetic to JanelaDatas. The window is built anew from the clock by each function
 * that needs it, so a number or a two-digit year can mean another date once the current year has
 * moved on.
 */
#include "vbnucleo/base/FuncoesData.h"

#include <cstdio>

#include "plataforma/HoraLocal.h"
#include "vbnucleo/base/JanelaDatas.h"
#include "vbnucleo/base/OleException.h"

uint16_t CalculaDataCompacta(int ano, int dia, int mes) {
    if (ano == 0 && dia == 0 && mes == 0) return 0;
    // Must come before DiasNoMes, which gives 0 for a bad month and would turn the day into 0.
    if (mes < 1 || mes > 12) throw COleException(E_INVALIDARG);
    const JanelaDatas janela = JanelaDatas::Atual();
    const int anoCompleto = janela.AnoQuatroDigitos(ano);
    const int ultimo = JanelaDatas::DiasNoMes(anoCompleto, mes);
    // Without this, 30 February would run on into March.
    if (dia > ultimo) dia = ultimo;
    const std::optional<uint16_t> numero = janela.DiaCompacto(anoCompleto, mes, dia);
    if (!numero) throw COleException(DISP_E_OVERFLOW);
    return *numero;
}

void DecompoeDataCompacta(uint16_t numero, int& dia, int& mes, int& ano) {
    dia = mes = ano = 0;
    const std::optional<DataCivil> data = JanelaDatas::Atual().DecompoeDia(numero);
    // Only 0 has no day, as the numbers 1 to 65535 fill the window exactly; so nothing is thrown
    // here.
    if (!data) return;
    dia = data->dia;
    mes = data->mes;
    ano = data->ano;
}

void DecompoeMesCompacto(uint16_t numero, int& mes, int& ano) {
    mes = ano = 0;
    if (numero == 0) return;
    const std::optional<DataCivil> data = JanelaDatas::Atual().DecompoeMes(numero);
    // Month numbers do not wrap as day numbers do, so one can lie outside the window.
    if (!data) throw COleException(DISP_E_OVERFLOW);
    mes = data->mes;
    ano = data->ano;
}

std::string FormataDataCompacta(int dia, int mes, int ano) {
    if (dia == 0 && mes == 0 && ano == 0) return "00000000";
    char texto[48];
    std::snprintf(texto, sizeof texto, "%02d%02d%04d", dia, mes,
                  JanelaDatas::Atual().AnoQuatroDigitos(ano));
    return texto;
}

std::string FormataMesCompacto(int mes, int ano) {
    char texto[40];
    std::snprintf(texto, sizeof texto, "%02d/%04d", mes,
                  JanelaDatas::Atual().AnoQuatroDigitos(ano));
    return texto;
}

std::string InsereZeroEsquerda(const std::string& texto) { return "0" + texto; }

int64_t ConverteDataHoraTime64(int ano, int mes, int dia, int hora, int minuto, int segundo) {
    // Day 31 passes here for any month; a refusal by the conversion below becomes E_INVALIDARG,
    // not E_FAIL.
    if (ano < 1900 || mes < 1 || mes > 12 || dia < 1 || dia > 31 || hora < 0 || hora > 23 ||
        minuto < 0 || minuto > 59 || segundo < 0 || segundo > 59)
        throw COleException(E_FAIL);
    DataHora data;
    data.ano = ano;
    data.mes = mes;
    data.dia = dia;
    data.hora = hora;
    data.minuto = minuto;
    data.segundo = segundo;
    int64_t segundos = 0;
    if (!horalocal::SegundosHoraPadrao(data, &segundos)) throw COleException(E_INVALIDARG);
    return segundos;
}
